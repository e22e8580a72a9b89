/*
 * Prepares polygons for drawing as ground. CutOutline turns a loop of points into a
 * counterclockwise outline of short edges: it splits and roughens them, starts the loop at a
 * standable run, closes it and measures it. MarkJoins works on such an outline and flags the sides
 * that have other ground right behind them. ClipPolygon and FillPolygon cut an area to a rectangle
 * and into quads, and NoiseAt gives repeatable chance by place. Nothing is kept between calls.
 */
#include "engine/render/terrain_shape.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"

namespace talvoro {
namespace {

constexpr float kLongestEdge = 1.3f;
constexpr float kLongestMitre = 1.6f;
constexpr float kJoinReach = 0.3f;  // past a side's roughness and the rim's shadow

float DoubleArea(std::span<const Vec2> points) {
    // Sums triangles that fan out from the first point. Counterclockwise loops are positive: a
    // unit square gives 2. Fewer than three points give 0.
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Vec2 a = points[i - 1] - points[0];
        const Vec2 b = points[i] - points[0];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

Vec2 OutwardsOf(Vec2 from, Vec2 to) {
    // The edge turned a quarter clockwise, which points out of the ground only if the loop runs
    // counterclockwise: a bottom edge going right gives (0, -1).
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Facing up, and less steep than 45 degrees.
bool IsStandable(Vec2 from, Vec2 to) {
    // Tops run leftwards in a counterclockwise loop, so from (4, 0) to (0, 3) is standable, as 4 >
    // 3. At exactly 45 degrees it isn't.
    return from.x - to.x > std::abs(to.y - from.y);
}

void AddEdge(Vec2 from, Vec2 to, float roughness, std::vector<TerrainCorner>& corners) {
    const bool standable = IsStandable(from, to);
    // A length of 4 gives four pieces of 1. Two equal points give none, so duplicates vanish here.
    // The far end isn't added, as it is the next edge's first corner.
    const int pieces = static_cast<int>(std::ceil(glm::distance(from, to) / kLongestEdge));
    for (int i = 0; i < pieces; ++i) {
        Vec2 at = Lerp(from, to, static_cast<float>(i) / pieces);
        // Given corners stay put, and what can be stood on stays straight, so it is drawn where
        // the collider has it.
        if (i > 0 && !standable && roughness > 0) {
            // Odd pieces go inwards by up to the full roughness and even ones outwards by up to
            // half of it, which makes a side jagged instead of wavy.
            const float stray = (i % 2 ? -1 : 0.5f) * Lerp(0.2f, 1.f, NoiseAt(at));
            // At most 0.3 of a piece either way, so neighbouring corners can't change places.
            const float slide = (NoiseAt(at, 1) - 0.5f) * 0.6f / pieces;
            at += OutwardsOf(from, to) * (stray * roughness) + (to - from) * slide;
        }
        corners.push_back({.at = at, .standable = standable});
    }
}

void Measure(std::vector<TerrainCorner>& corners) {
    // The closing corner isn't counted, so the wrapping below skips it. It gets the same outwards
    // as the first corner, but the whole length of the outline as its along.
    const std::size_t count = corners.size() - 1;
    for (std::size_t i = 0; i <= count; ++i) {
        TerrainCorner& corner = corners[i];
        const Vec2 previous = corners[(i + count - 1) % count].at;
        const Vec2 before = OutwardsOf(previous, corner.at);
        const Vec2 mitre = Normalized(before + OutwardsOf(corner.at, corners[(i + 1) % count].at));
        // Lengthened so that edges moved outwards keep their distance: at a right angle the factor
        // is 1.41. The limit of 1.6 stops sharp corners from growing long spikes.
        corner.outwards = mitre / std::max(glm::dot(mitre, before), 1 / kLongestMitre);
        if (i > 0) corner.along = corners[i - 1].along + glm::distance(previous, corner.at);
    }
}

// Keeps what lies on one side of a line across an axis.
std::vector<Vec2> ClipSide(const std::vector<Vec2>& polygon, int axis, float line, float side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const bool keepsA = (a[axis] - line) * side >= 0;
        if (keepsA) kept.push_back(a);
        if (keepsA != ((b[axis] - line) * side >= 0)) {
            kept.push_back(Lerp(a, b, (line - a[axis]) / (b[axis] - a[axis])));
            // Set exactly, since the interpolation may miss the line by a rounding error, and
            // neighbouring cells have to share their border.
            kept.back()[axis] = line;
        }
    }
    return kept;
}

bool IsInside(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Counts the edges crossed on the way to the right; an odd number means inside. Taking in
        // only one end of each edge counts a shared corner once and leaves out level edges, which
        // would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

std::vector<TerrainCorner> CutOutline(std::span<const Vec2> points, float roughness) {
    const float area = DoubleArea(points);
    if (area == 0) return {};
    std::vector<Vec2> loop(points.begin(), points.end());
    // Which side is out and which edges are standable both follow from the direction, so it has to
    // be settled before the edges are added.
    if (area < 0) std::ranges::reverse(loop);

    std::vector<TerrainCorner> corners;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        AddEdge(loop[i], loop[(i + 1) % loop.size()], roughness, corners);
    }
    const auto beforeRun = std::ranges::adjacent_find(
        corners, [](const auto& a, const auto& b) { return !a.standable && b.standable; });
    // Moves a run that goes past the end of the list to its front: standable, not, not, standable
    // becomes standable, standable, not, not. ChunkBuilder finds runs by walking without wrapping
    // round.
    if (beforeRun != corners.end()) std::ranges::rotate(corners, beforeRun + 1);
    corners.push_back({.at = corners.front().at});
    // Has to come last, as distances count from the first corner and the closing one must be there
    // to get the total.
    Measure(corners);
    return corners;
}

void MarkJoins(std::span<TerrainCorner> outline, std::span<const std::vector<Vec2>> others) {
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        TerrainCorner& corner = outline[i];
        if (corner.standable) continue;
        // Looks just outside the middle of the edge. For a side at x = 10 that is x = 10.3, inside
        // a neighbour that begins at 10. The others have to be in the outline's own space.
        const Vec2 beyond = Lerp(corner.at, outline[i + 1].at, 0.5f) +
                            OutwardsOf(corner.at, outline[i + 1].at) * kJoinReach;
        corner.joined = std::ranges::any_of(
            others, [&](const std::vector<Vec2>& other) { return IsInside(beyond, other); });
    }
}

std::vector<Vec2> ClipPolygon(std::vector<Vec2> polygon, const Rect& to) {
    for (const int axis : {0, 1}) {
        // Points on the border are kept. A hollow shape that falls apart stays one loop, its parts
        // linked by edges along the border, which FillPolygon gives no area.
        polygon = ClipSide(ClipSide(polygon, axis, to.min[axis], 1), axis, to.max[axis], -1);
    }
    return polygon;
}

void FillPolygon(std::span<const Vec2> polygon, std::vector<Vec2>& quads) {
    // Cuts the polygon into upright slabs at every corner's x, so within a slab no edge starts or
    // ends. The polygon must not cross itself.
    std::vector<float> cuts;
    for (const Vec2 point : polygon) cuts.push_back(point.x);
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<Vec2> crossings;  // an edge's heights at the left and the right of a slab
    for (std::size_t slab = 1; slab < cuts.size(); ++slab) {
        const float left = cuts[slab - 1];
        const float right = cuts[slab];
        crossings.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            Vec2 a = polygon[i];
            Vec2 b = polygon[(i + 1) % polygon.size()];
            if (a.x > b.x) std::swap(a, b);
            // Takes only edges that span the whole slab. Upright ones never do, which also keeps
            // heightAt from dividing by zero.
            if (a.x > left || b.x < right) continue;
            const auto heightAt = [&](float x) { return Lerp(a.y, b.y, (x - a.x) / (b.x - a.x)); };
            crossings.emplace_back(heightAt(left), heightAt(right));
        }
        std::ranges::sort(crossings, {}, [](Vec2 heights) { return heights.x + heights.y; });
        // Sorted from the bottom up, the first and second edge enclose ground, the second and
        // third a gap, and so on.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            const Vec2 low = crossings[i - 1];
            const Vec2 high = crossings[i];
            if (low == high) continue;
            // Quads are added to what is there, so a caller can gather many cells. A triangle's
            // tip becomes a quad with one side of no length.
            quads.insert(quads.end(),
                         {{left, low.x}, {right, low.y}, {right, high.y}, {left, high.x}});
        }
    }
}

float NoiseAt(Vec2 place, int salt) {
    // Rounding to 1/64 gives places that differ by a tiny error the same number, except near a
    // rounding limit. Negative ones wrap round when made unsigned, which is well defined.
    const auto x = static_cast<std::uint64_t>(std::llround(place.x * 64));
    const auto y = static_cast<std::uint64_t>(std::llround(place.y * 64));
    return Random(x * 73856093 ^ y * 19349663 ^ static_cast<std::uint64_t>(salt) << 48).Value();
}

}  // namespace talvoro
