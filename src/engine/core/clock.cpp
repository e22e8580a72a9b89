#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace talvoro {

void Clock::SetScale(float scale) {
    // The cap keeps the number of physics steps in a frame within reason.
    if (std::isfinite(scale)) scale_ = std::clamp(scale, 0.0f, 100.0f);
}

void Clock::BeginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta_ = realDelta_ * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
    unstepped_ += delta_;
}

bool Clock::NextStep() {
    stepping_ = unstepped_ >= kStep;
    if (stepping_) unstepped_ -= kStep;
    return stepping_;
}

}  // namespace talvoro
