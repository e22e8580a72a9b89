#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

// A figure in the plane as the geometry sees it: a disc (one point and a radius), an open line, or
// a filled outline, which may be concave. Its points are kept relative to `origin`, so that a
// shape far from the world's middle is as exact as a near one, and moving it costs nothing.
class Shape {
public:
    Vec2 origin{};

    void SetDisc(Vec2 centre, float radius);
    void SetLine(std::span<const Vec2> points);
    // Either winding will do; the points are kept anticlockwise.
    void SetOutline(std::span<const Vec2> points);
    // A rectangle, turned about its own middle.
    void SetBox(Vec2 size, float degrees);

    std::span<const Vec2> Points() const { return points_; }
    float Radius() const { return radius_; }
    bool IsFilled() const { return filled_; }
    bool IsEmpty() const { return points_.empty(); }
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    // True when the filled outline holds the point, given relative to `origin`.
    bool Encloses(Vec2 point) const;

    // Calls visit(from, to) for the edges that may reach into `area`; all relative to `origin`.
    // A disc has one edge of no length.
    template <class Visit>
    void ForEdgesIn(const Rect& area, Visit&& visit) const {
        if (!IsEmpty()) VisitRun(0, 0, EdgeCount(), area, visit);
    }
    template <class Visit>
    void ForEdges(Visit&& visit) const {
        ForEdgesIn(LocalBounds(), visit);
    }

private:
    static constexpr size_t kLeafEdges = 4;

    size_t EdgeCount() const;
    Vec2 EdgeEnd(size_t edge) const { return points_[edge + 1 < points_.size() ? edge + 1 : 0]; }
    void Assign(std::span<const Vec2> points, float radius, bool filled);
    Rect MeasureRun(size_t node, size_t first, size_t last);

    template <class Visit>
    void VisitRun(size_t node, size_t first, size_t last, const Rect& area, Visit& visit) const {
        if (!runs_[node].Overlaps(area)) return;
        if (last - first <= kLeafEdges) {
            for (size_t edge = first; edge < last; ++edge) visit(points_[edge], EdgeEnd(edge));
            return;
        }
        const size_t middle = (first + last) / 2;
        VisitRun(2 * node + 1, first, middle, area, visit);
        VisitRun(2 * node + 2, middle, last, area, visit);
    }

    std::vector<Vec2> points_;
    // Bounds of runs of edges, halved level by level: neighbours on an outline are neighbours in
    // space, so a long terrain is searched as fast as a short one.
    std::vector<Rect> runs_;
    float radius_ = 0;
    bool filled_ = false;
};

// Where a moving shape first meets another.
struct Impact {
    float distance = 0;
    Vec2 point{};
    Vec2 normal{};  // of the surface that was met
};

// True when the two cross or one holds the other; a mere touch may count or not. Fastest with the
// simpler shape first.
bool Overlap(const Shape& a, const Shape& b);

// Moves `mover` along the unit vector `direction` (or zero), at most `length`, which is finite.
// One that overlaps `target` from the start meets it at distance 0, at its own origin, with a
// normal against the direction.
std::optional<Impact> Sweep(const Shape& mover, Vec2 direction, float length, const Shape& target);

}  // namespace talvoro
