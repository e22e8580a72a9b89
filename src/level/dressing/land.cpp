/*
 * Keeps outlines as edges that run from left to right, filed by columns of x, and finds the solid
 * ground at an x by counting the edges from the lowest up. The cuts see what Add has filed so far,
 * so add every outline before reading.
 */
#include "level/dressing/land.h"

namespace talvoro {
namespace {

constexpr float kColumnWidth = 4;
constexpr float kSeam = 0.02f;

int ColumnOf(float x) {
    return static_cast<int>(std::floor(x / kColumnWidth));
}

// Sums cross products, which gives twice the signed area. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 2, so it is anticlockwise.
bool IsAnticlockwise(std::span<const Vec2> outline) {
    double twiceArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i] - outline[0];
        const Vec2 b = outline[(i + 1) % outline.size()] - outline[0];
        twiceArea += a.x * b.y - a.y * b.x;
    }
    return twiceArea > 0;
}

}  // namespace

void Land::Add(std::span<const Vec2> outline, bool dressable) {
    const bool anticlockwise = IsAnticlockwise(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const bool rightwards = a.x < b.x;
        // On an anticlockwise outline the edges that run rightwards have the ground above them.
        // Comparing the two flags makes either winding work.
        const Edge edge{rightwards ? a : b, rightwards ? b : a, rightwards == anticlockwise,
                        dressable};
        // An edge is filed under every column it touches, so a cut needs just one lookup: from x =
        // 3 to 9 it goes into columns 0, 1 and 2.
        for (int column = ColumnOf(edge.left.x); column <= ColumnOf(edge.right.x); ++column) {
            edgesByColumn_[column].push_back(edge);
        }
        left_ = std::min(left_, a.x);
        right_ = std::max(right_, a.x);
    }
}

std::vector<Land::Slab> Land::CutAt(float x) const {
    const auto column = edgesByColumn_.find(ColumnOf(x));
    if (column == edgesByColumn_.end()) return {};

    struct Crossing {
        Surface surface;
        bool underside;
    };
    std::vector<Crossing> crossings;
    for (const Edge& edge : column->second) {
        // The right end is left out, so a corner between two edges counts once. Vertical edges
        // drop out as well, which keeps the division below from dividing by zero.
        if (x < edge.left.x || x >= edge.right.x) continue;
        const float along = (x - edge.left.x) / (edge.right.x - edge.left.x);
        // Lowering undersides makes touching outlines overlap. With a top at 2 and another outline
        // resting on it, the underside sorts at 1.98, before that top, and the two become one
        // slab.
        const float y = Lerp(edge.left.y, edge.right.y, along) - (edge.underside ? kSeam : 0);
        crossings.push_back({{y, edge.dressable}, edge.underside});
    }
    std::ranges::stable_sort(crossings, {}, [](const Crossing& c) { return c.surface.y; });

    std::vector<Slab> slabs;
    int depth = 0;
    for (const auto& [surface, underside] : crossings) {
        // A slab opens only at depth 0. Later crossings just move its top, so outlines inside or
        // overlapping it don't split it.
        if (underside && depth == 0) slabs.push_back({surface, surface});
        depth += underside ? 1 : -1;
        if (!slabs.empty()) slabs.back().top = surface;
    }
    return slabs;
}

bool Land::IsFree(float x, float bottom, float top) const {
    return std::ranges::none_of(
        CutAt(x), [&](const Slab& slab) { return slab.bottom.y < top && slab.top.y > bottom; });
}

}  // namespace talvoro
