/*
 * Finds the rectangle that a picture, a texture or a plain colour takes, cuts it to the filled
 * share and hands it to the painter. A picture that is full or has a border is drawn as a picture;
 * the rest goes out as a quad with its own texture coordinates.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/codecs.h"
#include "engine/ui/area.h"

namespace talvoro {
namespace {

constexpr float kUnitsPerPictureUnit = 100;

Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Keeps the low corner: a share of 0.25 of 0 to 200 leaves 0 to 50.
Rect Part(const Rect& whole, Vec2 share) {
    return {whole.min, whole.min + whole.Size() * glm::clamp(share, 0.0f, 1.0f)};
}

}  // namespace

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Extends<Graphic>();
    schema.Field("picture", &UiImage::picture);
    schema.Field("material", &UiImage::material);
    schema.Field("fit", &UiImage::fit);
    schema.Field("filled", &UiImage::filled);
    schema.Field("additive", &UiImage::additive);
}

Rect UiImage::LocalRect() const {
    if (picture && !Get<Area>()) {
        return {picture->area.min * kUnitsPerPictureUnit, picture->area.max * kUnitsPerPictureUnit};
    }
    const Rect area = RectOf(Owner());
    if (fit == Fit::Stretch || (!picture && !texture)) return area;

    const Vec2 shape = picture ? picture->Size() : Vec2{texture->Width(), texture->Height()};
    const Vec2 ratio = area.Size() / shape;
    // For a shape of 50 by 50 in an area of 200 by 100 the ratios are 4 and 2. Inside takes 2 and
    // gives 100 by 100; Cover takes 4 and gives 200 by 200, past the area's edges.
    const float scale =
        fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Around(area.Centre(), shape * scale);
}

void UiImage::Draw(Painter& painter, Color tint, float /*pixelsPerUnit*/) {
    // Barely there as it fades in, it can wait for its pixels rather than hold up the frame.
    constexpr float kFaint = 0.1f;
    const bool sliced = picture && picture->border != Vec4{};
    const bool whole = !sliced && filled != Vec2{1, 1};  // a part of it, as a quad of its own
    const auto drawn =
        whole ? Picture::Drawn::Whole : Painter::DrawnIn({.material = material.get()});
    if (picture && tint.a < kFaint && !picture->Ready(drawn)) return picture->Expect(drawn);
    const Blend blend = additive ? Blend::Additive : Blend::Alpha;
    const Rect shown = Part(LocalRect(), filled);
    if (picture && !whole) {
        // A bordered picture is drawn into the smaller rectangle rather than cut off, so it keeps
        // the borders at both ends.
        const Fill fill = sliced ? Fill::Sliced : Fill::Stretched;
        painter.DrawPicture(*picture, shown,
                            {tint, fill, kUnitsPerPictureUnit, material.get(), blend});
        return;
    }
    Texture* source = picture ? picture->GetTexture().get() : texture.get();
    // The texture is cut by the same share as the rectangle, so half a bar shows half its picture,
    // not all of it squeezed. With neither picture nor texture the source is null and the tint
    // alone gives the colour.
    painter.DrawQuad(shown, Part({{0, 0}, {1, 1}}, filled), tint, {source, material.get(), blend});
}

}  // namespace talvoro
