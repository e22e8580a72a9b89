#pragma once

#include "engine/core/math.h"

namespace talvoro {

// One step of a critically damped spring towards `target`, which it never overshoots.
inline float SmoothDamp(float value, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const float gap = value - target;
    const float pull = (velocity + omega * gap) * dt;
    const float nextGap = (gap + pull) * decay;
    velocity = (velocity - omega * pull) * decay;
    if (nextGap * gap >= 0) return target + nextGap;
    velocity = 0;
    return target;
}

}  // namespace talvoro
