/*
 * Records where the object has been and draws that as a ribbon. Each late tick drops the points
 * that have outlived `time` and may add one at the object's place; Draw() then works out width and
 * colour from each point's age. Points are kept in world space, so they stay where they were laid.
 */
#include "engine/render/trail.h"

#include "engine/render/codecs.h"

namespace talvoro {
namespace {

// An object that leaps further than this in a frame was put there, and leaves no ribbon.
constexpr float kLeap = 10;

}  // namespace

void Trail::Describe(Schema<Trail>& schema) {
    schema.Extends<Renderer>();
    schema.Field("picture", &Trail::picture);
    schema.Field("time", &Trail::time);
    schema.Field("width", &Trail::width);
    schema.Field("endWidth", &Trail::endWidth);
    schema.Field("endColor", &Trail::endColor);
    schema.Field("spacing", &Trail::spacing);
    schema.Field("emitting", &Trail::emitting);
    schema.Action("Clear", &Trail::Clear);
}

void Trail::Clear() {
    points_.clear();
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateTick() {
    // Done even when not emitting, so that a ribbon left behind still runs out.
    std::erase_if(points_, [&](const Point& point) { return Clock::Now() - point.born >= time; });
    if (!emitting) return;
    // The first point counts as a full spacing away, so it is laid at once. After a leap the same
    // holds: the old points go and a new ribbon starts in this tick.
    const float gap =
        points_.empty() ? spacing : glm::distance(points_.back().position, Position());
    if (gap > kLeap) Clear();
    if (gap >= spacing) points_.push_back({Position(), Clock::Now()});
}

Bounds Trail::LocalBounds() const {
    Bounds bounds{Position(), Position()};
    for (const Point& point : points_) {
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    }
    // Half the wider end, since the points mark only the middle of the ribbon.
    const float margin = std::max(width, endWidth) / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void Trail::Prepare() const {
    if (picture) picture->Expect(Picture::Drawn::Whole);
}

void Trail::Draw(Painter& painter) {
    // Shared by all trails to reuse their memory, so two must not draw at the same time.
    static std::vector<Vertex> vertices;
    static std::vector<Index> indices;
    vertices.clear();
    indices.clear();
    const int count = static_cast<int>(points_.size());
    for (int i = 0; i < count; ++i) {
        const Vec3 at = points_[i].position;
        // The direction between both neighbours; an end point has one and uses itself for the
        // other.
        const Vec2 along = Normalized(Vec2(points_[std::min(i + 1, count - 1)].position -
                                           points_[std::max(i - 1, 0)].position));
        const float age = Progress(static_cast<float>(Clock::Now() - points_[i].born), time);
        // Half the width to either side: from 0.3 to 0 at age 0.5, that is 0.075.
        const Vec3 side = Vec3(-along.y, along.x, 0) * (Lerp(width, endWidth, age) / 2);
        const Color middle = Lerp(Color{}, endColor, age);
        const Color rim = picture ? middle : middle.WithAlpha(0);
        vertices.insert(
            vertices.end(),
            {{at - side, {age, 0}, rim}, {at, {age, 0.5f}, middle}, {at + side, {age, 1}, rim}});
        if (i == 0) continue;
        // Two quads join this row of three vertices to the last. For point 1 they are 0, 3, 4, 1
        // and 1, 4, 5, 2.
        for (const int v : {3 * i, 3 * i + 1}) {
            indices.insert(indices.end(), {v - 3, v, v + 1, v - 3, v + 1, v - 2});
        }
    }
    Texture* texture = picture ? picture->GetTexture().get() : nullptr;
    painter.Draw(vertices, indices, {texture, material.get(), GetBlend()}, color);
}

}  // namespace talvoro
