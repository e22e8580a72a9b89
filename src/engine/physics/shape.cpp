/*
 * Holds plane figures as points with a radius, and answers whether two of them overlap and where a
 * moving one first meets another. The setters all go through Assign(), which fixes the winding and
 * builds a tree of edge bounds in `runs_`; the queries use that tree to pass over edges far from
 * the area in question. Overlap() and Sweep() subtract the two origins first and work in local
 * space, so large world coordinates don't eat the precision. Sweep() asks Overlap() first, and
 * PointSweep only gets shapes that are still apart.
 */
#include "engine/physics/shape.h"

#include <array>

namespace talvoro {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Shifted(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// A little more than the rectangle, so that rounding never hides an edge on its rim.
Rect Padded(const Rect& rect) {
    constexpr float kPadding = 0.001f;
    return {rect.min - kPadding, rect.max + kPadding};
}

// Sums twice the signed area of the triangles fanned out from the first point; on a concave
// outline the surplus cancels. Fewer than three points give 0, so not clockwise.
bool IsClockwise(std::span<const Vec2> points) {
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i) {
        area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    }
    return area < 0;
}

struct Edge {
    Vec2 from;
    Vec2 to;
};

float SquaredGap(Vec2 point, const Edge& edge) {
    const Vec2 along = edge.to - edge.from;
    const float squaredLength = glm::dot(along, along);
    // An edge of no length, as a disc has, would divide by 0; with t = 0 its one point is
    // measured.
    const float t = squaredLength > 0 ? glm::dot(point - edge.from, along) / squaredLength : 0;
    const Vec2 gap = edge.from + along * Clamp01(t) - point;
    return glm::dot(gap, gap);
}

bool Straddles(const Edge& edge, const Edge& line) {
    const Vec2 along = line.to - line.from;
    // The products differ in sign when the ends lie on opposite sides. An end exactly on the line
    // gives 0, so a mere touch is no crossing.
    return Cross(along, edge.from - line.from) * Cross(along, edge.to - line.from) < 0;
}

bool EdgesMeet(const Edge& a, const Edge& b, float reach) {
    if (Straddles(a, b) && Straddles(b, a)) return true;
    // Edges that don't cross are nearest at an end of one of them, so four gaps are enough.
    return reach > 0 && std::min({SquaredGap(a.from, b), SquaredGap(a.to, b), SquaredGap(b.from, a),
                                  SquaredGap(b.to, a)}) < reach * reach;
}

// Finds the nearest of the places where a point, moving along `direction`, comes within the two
// shapes' radii of an edge.
class PointSweep {
public:
    PointSweep(Vec2 direction, float length, float moverRadius, float targetRadius)
        : direction_(direction),
          length_(length),
          moverRadius_(moverRadius),
          reach_(moverRadius + targetRadius) {}

    // A corner of the mover against an edge of the target.
    void Forward(Vec2 corner, const Edge& edge, bool oneSided) {
        if (const auto met = Meet(corner, direction_, edge, oneSided)) {
            Keep({met->distance, met->point - met->normal * moverRadius_, met->normal});
        }
    }

    // A corner of the target against an edge of the mover: the same, seen from the mover.
    void Backward(Vec2 corner, const Edge& edge, bool oneSided) {
        const auto met = Meet(corner, -direction_, edge, oneSided);
        // On a tie the target's own face gives the better normal.
        if (met && (!best_ || met->distance < best_->distance - kTie)) {
            // Seen from the mover, the target's corner comes the other way, so the normal is
            // turned round again. The touching point lies the target's own radius off that corner.
            Keep({met->distance, corner - met->normal * (reach_ - moverRadius_), -met->normal});
        }
    }

    const std::optional<Impact>& Best() const { return best_; }

private:
    static constexpr float kTie = 1e-5f;

    void Keep(const Impact& impact) {
        if (!best_ || impact.distance < best_->distance) best_ = impact;
    }

    std::optional<Impact> Meet(Vec2 start, Vec2 direction, const Edge& edge, bool oneSided) const {
        std::optional<Impact> met = MeetSide(start, direction, edge, oneSided);
        // A ray that enters the widened edge through its straight side can't have entered by a
        // rounded end earlier, so the ends are tried only after a miss.
        if (met || reach_ == 0) return met;
        for (const Vec2 end : {edge.from, edge.to}) {
            const auto cap = MeetCap(start, direction, end);
            if (cap && (!met || cap->distance < met->distance)) met = cap;
        }
        return met;
    }

    std::optional<Impact> MeetSide(Vec2 start, Vec2 direction, const Edge& edge,
                                   bool oneSided) const {
        const Vec2 along = edge.to - edge.from;
        const float facing = Cross(direction, along);
        // `facing` is 0 for a parallel edge and for one of no length, which would divide by 0
        // below. On an anticlockwise outline a positive value means leaving from inside, and
        // one-sided edges ignore that.
        if (facing == 0 || (oneSided && facing > 0)) return std::nullopt;
        const Vec2 normal = Vec2(along.y, -along.x) / (glm::length(along) * -Sign(facing));
        // Example: from (0, 0) along (1, 0) with a reach of 0.5, an edge from (3, 1) to (3, -1)
        // has the normal (-1, 0). Its ends move to (2.5, 1) and (2.5, -1), their sides are 1 and
        // -1, and the ray meets it halfway, at distance 2.5.
        const Vec2 from = edge.from - start + normal * reach_;
        const Vec2 to = edge.to - start + normal * reach_;
        // Neighbours work out the same side for the corner they share: no ray slips between them.
        const float fromSide = Cross(direction, from);
        const float toSide = Cross(direction, to);
        if (fromSide * toSide > 0 || fromSide == toSide) return std::nullopt;
        const float distance =
            glm::dot(from + (to - from) * (fromSide / (fromSide - toSide)), direction);
        if (distance < -kTie || distance > length_) return std::nullopt;
        return Impact{std::max(distance, 0.0f), start + direction * distance, normal};
    }

    std::optional<Impact> MeetCap(Vec2 start, Vec2 direction, Vec2 centre) const {
        const float aside = Cross(direction, centre - start);
        if (std::abs(aside) >= reach_) return std::nullopt;
        const float distance =
            glm::dot(centre - start, direction) - std::sqrt(reach_ * reach_ - aside * aside);
        if (distance < -kTie || distance > length_) return std::nullopt;
        const Vec2 point = start + direction * distance;
        return Impact{std::max(distance, 0.0f), point, (point - centre) / reach_};
    }

    Vec2 direction_;
    float length_;
    float moverRadius_;
    float reach_;
    std::optional<Impact> best_;
};

}  // namespace

void Shape::SetDisc(Vec2 centre, float radius) {
    Assign({&centre, 1}, radius, false);
}

void Shape::SetLine(std::span<const Vec2> points) {
    Assign(points, 0, false);
}

void Shape::SetOutline(std::span<const Vec2> points) {
    Assign(points, 0, points.size() > 2);
}

void Shape::SetBox(Vec2 size, float degrees) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    const Vec2 x = right * (size.x / 2);
    const Vec2 y = Vec2(-right.y, right.x) * (size.y / 2);
    SetOutline(std::array{-x - y, x - y, x + y, y - x});
}

void Shape::Assign(std::span<const Vec2> points, float radius, bool filled) {
    points_.assign(points.begin(), points.end());
    radius_ = radius;
    filled_ = filled;
    if (filled && IsClockwise(points_)) std::ranges::reverse(points_);
    // An empty shape keeps its old `runs_`, so IsEmpty() has to be ruled out before runs_[0] is
    // read.
    if (IsEmpty()) return;
    // One entry per edge is enough for the tree: 17 edges split down to node 14 at the highest,
    // and up to four need only node 0.
    runs_.resize(EdgeCount());
    MeasureRun(0, 0, EdgeCount());
}

size_t Shape::EdgeCount() const {
    // An outline has a closing edge, and a lone point has an edge onto itself. Without points 0 -
    // 1 would wrap, so callers rule that out first.
    return filled_ || points_.size() == 1 ? points_.size() : points_.size() - 1;
}

Rect Shape::MeasureRun(size_t node, size_t first, size_t last) {
    if (last - first > kLeafEdges) {
        const size_t middle = (first + last) / 2;
        return runs_[node] = Joined(MeasureRun(2 * node + 1, first, middle),
                                    MeasureRun(2 * node + 2, middle, last));
    }
    Rect bounds{points_[first], points_[first]};
    for (size_t edge = first; edge < last; ++edge) {
        bounds = Joined(bounds, {EdgeEnd(edge), EdgeEnd(edge)});
    }
    return runs_[node] = {bounds.min - radius_, bounds.max + radius_};
}

Rect Shape::LocalBounds() const {
    return IsEmpty() ? Rect{} : runs_[0];
}

Rect Shape::WorldBounds() const {
    return Shifted(LocalBounds(), origin);
}

bool Shape::Encloses(Vec2 point) const {
    if (!filled_ || !runs_[0].Contains(point)) return false;
    bool inside = false;
    ForEdgesIn({point, {point.x, kInfinity}}, [&](Vec2 from, Vec2 to) {
        // The ray goes straight up, and each edge above the point flips the answer. With `<=` for
        // both ends, a ray through a corner counts one edge where the outline passes on, and two
        // or none where it turns back, so the parity holds.
        const bool spans = (from.x <= point.x) != (to.x <= point.x);
        if (spans && Cross(to - from, point - from) * (to.x - from.x) < 0) inside = !inside;
    });
    return inside;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.IsEmpty() || b.IsEmpty()) return false;
    const Vec2 shift = a.origin - b.origin;  // from a's space to b's
    const Rect area = Shifted(a.LocalBounds(), shift);
    if (!area.Overlaps(b.LocalBounds())) return false;

    // Outlines that run along each other may never cross, so the middles are tried as well.
    const auto holds = [](const Shape& outer, const Shape& inner, Vec2 shift) {
        // The middle of the bounds may lie outside a concave outline, so it counts only if the
        // inner shape itself holds it.
        const Vec2 middle = inner.LocalBounds().Centre();
        return outer.IsFilled() && (outer.Encloses(inner.Points()[0] + shift) ||
                                    (inner.Encloses(middle) && outer.Encloses(middle + shift)));
    };
    if (holds(b, a, shift) || holds(a, b, -shift)) return true;

    const float reach = a.Radius() + b.Radius();
    bool met = false;
    b.ForEdgesIn(area, [&](Vec2 bFrom, Vec2 bTo) {
        const Edge edge{bFrom - shift, bTo - shift};
        // Each near edge of b goes through a's edges again, which is why the simpler shape should
        // be a.
        a.ForEdges([&](Vec2 from, Vec2 to) { met = met || EdgesMeet({from, to}, edge, reach); });
    });
    return met;
}

std::optional<Impact> Sweep(const Shape& mover, Vec2 direction, float length, const Shape& target) {
    if (Overlap(mover, target)) return Impact{0, mover.origin, -direction};
    if (direction == Vec2{}) return std::nullopt;

    // Until they touch, two shapes can only meet corner to edge.
    const Vec2 shift = mover.origin - target.origin;
    const Rect start = Shifted(mover.LocalBounds(), shift);
    PointSweep sweep(direction, length, mover.Radius(), target.Radius());
    target.ForEdgesIn(Padded(Joined(start, Shifted(start, direction * length))),
                      [&](Vec2 from, Vec2 to) {
                          const Edge edge{from - shift, to - shift};
                          for (const Vec2 corner : mover.Points())
                              sweep.Forward(corner, edge, target.IsFilled());
                          if (mover.Points().size() == 1) return;
                          mover.ForEdges([&](Vec2 moverFrom, Vec2 moverTo) {
                              // Every corner of a filled outline starts an edge, so `from` is
                              // enough there. The last corner of an open line is only an end, so
                              // `to` is tried too.
                              sweep.Backward(edge.from, {moverFrom, moverTo}, mover.IsFilled());
                              if (!target.IsFilled())
                                  sweep.Backward(edge.to, {moverFrom, moverTo}, mover.IsFilled());
                          });
                      });
    const std::optional<Impact>& best = sweep.Best();
    if (!best) return std::nullopt;
    return Impact{best->distance, best->point + mover.origin, best->normal};
}

}  // namespace talvoro
