/*
 * Builds a row of thorn pictures once, in OnCreate, and afterwards only draws the stored list.
 * Grow lays one rank at a time, and its random choices follow from the object's x position and the
 * number of thorns already laid. Without pictures the list stays empty and nothing is drawn.
 */
#include "level/hazards/thorn_row.h"

#include "engine/core/random.h"
#include "engine/render/codecs.h"

namespace talvoro {
namespace {

constexpr float kThornWidth = 0.5f;
constexpr Color kBackRank{0.62f, 0.55f, 0.7f};

}  // namespace

void ThornRow::Describe(Schema<ThornRow>& schema) {
    schema.Extends<Renderer>();
    schema.Field("pictures", &ThornRow::pictures).Required();
    schema.Field("length", &ThornRow::length);
    schema.Field("height", &ThornRow::height);
    schema.Field("sparse", &ThornRow::sparse);
}

void ThornRow::OnCreate() {
    if (pictures.empty()) return;
    const int count = std::max(static_cast<int>(std::lround(length / kThornWidth)), 1);
    // The thorns are fitted to the length: 2.3 gives 5 thorns 0.46 apart, each drawn at 0.92 of
    // its width.
    spacing = length / static_cast<float>(count);
    // The back rank is laid first because Draw paints in list order. It stands in the gaps of the
    // front rank, so it has one thorn fewer.
    if (!sparse) Grow(count - 1, spacing, {0.55f, 0.95f}, kBackRank);
    Grow(count, spacing / 2, sparse ? Vec2(0.9f) : Vec2(0.7f, 1.1f), {});
}

void ThornRow::Grow(int count, float first, Vec2 heights, Color shade) {
    // The thorns laid so far are added so that the front rank does not repeat the choices of the
    // back rank.
    Random random(static_cast<std::uint64_t>(std::abs(Position().x) * 16) + thorns.size());
    for (int i = 0; i < count; ++i) {
        const Picture* picture = pictures[random.Range(0, static_cast<int>(pictures.size()))];
        const Vec2 foot{first + spacing * static_cast<float>(i) - length / 2, 0};
        const Vec2 scale{spacing / kThornWidth, height * random.Range(heights.x, heights.y)};
        const Rect area{foot + picture->area.min * scale, foot + picture->area.max * scale};
        thorns.push_back({picture, area, shade});
    }
}

Bounds ThornRow::LocalBounds() const {
    const float half = length / 2 + kThornWidth;
    // Leaves room above the tallest thorns, which reach 1.1 of the height.
    return {{-half, -0.2f * height, 0}, {half, 1.2f * height, 0}};
}

void ThornRow::Prepare() const {
    for (const Picture* picture : pictures) {
        if (picture) picture->Expect(Picture::Drawn::InPatches);
    }
}

void ThornRow::Draw(Painter& painter) {
    for (const Thorn& thorn : thorns) {
        painter.DrawPicture(*thorn.picture, thorn.area, {.color = color * thorn.shade});
    }
}

}  // namespace talvoro
