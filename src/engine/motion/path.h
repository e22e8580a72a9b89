#pragma once

#include <vector>

#include "engine/core/math.h"

namespace talvoro {

// A line through points, straight or smoothed, that is travelled at an even speed.
class Path {
public:
    Path() = default;
    Path(std::vector<Vec3> points, bool smooth, bool closed);

    // The path that leads from `start` through those offsets from it.
    static Path From(Vec3 start, const std::vector<Vec3>& offsets, bool smooth, bool closed);

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }

    // The point at that share (0..1, clamped) of the length.
    Vec3 At(float share) const;

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;  // from the start to each point
};

}  // namespace talvoro
