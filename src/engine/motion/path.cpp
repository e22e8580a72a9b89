/*
 * Turns points into a line and finds places on it by distance covered. The constructor smooths
 * first, then closes the line, then sums the distances that At searches. points_ and distances_
 * have equal sizes, both zero for a path without points.
 */
#include "engine/motion/path.h"

namespace talvoro {
namespace {

constexpr int kStepsPerCurve = 24;

// A Catmull-Rom piece: t = 0 gives `from` and t = 1 gives `to`; the outer points only shape the
// bend.
Vec3 CurveBetween(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    return from + 0.5f * t *
                      (to - before + t * (2.0f * before - 5.0f * from + 4.0f * to - after) +
                       t * t * (3.0f * (from - to) + after - before));
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) {
        // Of 4 points, index -1 is point 3 on a closed line and point 0 on an open one.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vec3> line;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < kStepsPerCurve; ++step) {
            line.push_back(CurveBetween(point(i - 1), point(i), point(i + 1), point(i + 2),
                                        static_cast<float>(step) / kStepsPerCurve));
        }
    }
    // Each curve leaves out its own end, as the next one starts there; the last has no next.
    if (!closed) line.push_back(points.back());
    return line;
}

}  // namespace

Path::Path(std::vector<Vec3> points, bool smooth, bool closed) : points_(std::move(points)) {
    if (points_.empty()) return;
    if (smooth) points_ = Smoothed(points_, closed);
    if (closed) points_.push_back(points_.front());
    distances_.push_back(0);
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }
}

Path Path::From(Vec3 start, const std::vector<Vec3>& offsets, bool smooth, bool closed) {
    std::vector<Vec3> points{start};
    for (const Vec3 offset : offsets) points.push_back(start + offset);
    return {std::move(points), smooth, closed};
}

Vec3 Path::At(float share) const {
    if (points_.empty()) return {};
    const float distance = Clamp01(share) * Length();
    // The first distance is 0, so `next` is at least 1. Points at equal distances are passed over,
    // so the stretch below has a length above 0.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    const float before = distances_[next - 1];
    return Lerp(points_[next - 1], points_[next],
                Progress(distance - before, distances_[next] - before));
}

}  // namespace talvoro
