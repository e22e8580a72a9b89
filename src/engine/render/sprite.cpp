/*
 * Lays a picture or a plain rectangle out around the object's origin and draws it. Area settles
 * the unflipped rectangle from size, pivot and picture; LocalBounds, GetOutline and Draw each
 * start from it and apply the flips themselves, so all three have to mirror alike.
 */
#include "engine/render/sprite.h"

#include "engine/render/codecs.h"

namespace talvoro {

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Extends<Renderer>();
    schema.Field("picture", &Sprite::picture);
    schema.Field("size", &Sprite::size);
    schema.Field("pivot", &Sprite::pivot);
    schema.Field("fill", &Sprite::fill);
    schema.Field("flipX", &Sprite::flipX);
    schema.Field("flipY", &Sprite::flipY);
    schema.Field("fullView", &Sprite::fullView);
}

void Sprite::SetPicture(const Picture* next) {
    picture = next;
    Reshaped();
}

Rect Sprite::Area() const {
    const Vec2 own = picture ? picture->Size() : Vec2{};
    const Vec2 extent{size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
    // The picture's own pivot is worked back from its area: one from -1 to 3 across has the anchor
    // 1/4. With a size of 8 across, the sprite then covers -2 to 6. With neither pivot nor picture
    // it is centred.
    const Vec2 anchor = pivot.value_or(picture ? -picture->area.min / own : Vec2(0.5f));
    return {-anchor * extent, (1.f - anchor) * extent};
}

Vec2 Sprite::Flip() const {
    return {flipX ? -1 : 1, flipY ? -1 : 1};
}

void Sprite::GetOutline(std::size_t shape, std::vector<Vec2>& points) const {
    // The points replace what the vector held, also when there is no such shape.
    points.clear();
    if (!picture || shape >= picture->outlines.size()) return;
    const Rect area = Area();
    for (const Vec2 point : picture->outlines[shape]) {
        // Each point is taken as a fraction of the picture's area, so the shape follows a changed
        // size or pivot. Flipping a single axis reverses the order in which the points go round.
        const Vec2 along = (point - picture->area.min) / picture->Size();
        points.push_back((area.min + along * area.Size()) * Flip());
    }
}

Bounds Sprite::LocalBounds() const {
    // An overlay stays in sight of its camera also when a tilt slides the view.
    constexpr float kOverlayReach = 10;
    if (fullView) return {{Vec2(-kOverlayReach), 0}, {Vec2(kOverlayReach), 0}};
    const Rect area = Area();
    const Vec2 a = area.min * Flip();
    const Vec2 b = area.max * Flip();
    // A flip swaps the ends: -2 to 6 becomes 2 to -6, which has to be sorted to -6 to 2.
    return {{glm::min(a, b), 0}, {glm::max(a, b), 0}};
}

void Sprite::Draw(Painter& painter) {
    if (color.a <= 0) return;
    if (flipX || flipY) {
        Mat4 transform = painter.GetTransform();
        // Scaling the first two columns mirrors about the object's origin, which is the pivot,
        // just as Flip does to the outline and the bounds.
        transform[0] *= Flip().x;
        transform[1] *= Flip().y;
        painter.SetTransform(transform);
    }
    const Rect area = fullView ? painter.VisibleArea() : Area();
    if (picture) {
        painter.DrawPicture(*picture, area, {color, fill, 1, material.get(), GetBlend()});
    } else {
        painter.DrawQuad(area, {{0, 0}, {1, 1}}, color, {nullptr, material.get(), GetBlend()});
    }
}

void Sprite::Prepare() const {
    if (picture) picture->Expect(Painter::DrawnIn({.material = material.get()}));
}

}  // namespace talvoro
