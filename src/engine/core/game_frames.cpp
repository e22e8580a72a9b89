#include "engine/core/game_frames.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace talvoro {
namespace {

constexpr double kLength = kGameFrame;
// Frame lengths are floats, and a monitor's period isn't exactly a game frame: time within this
// of a whole frame counts as whole, or a rate a hair off 60 would now and then run none, or two.
constexpr double kSlack = 1e-4;

}  // namespace

int GameFrames::Take(float seconds) {
    carriedIn_ = carry_;
    length_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, Clock::kLongestFrame) : 0;
    carry_ += length_;
    const int count = static_cast<int>(std::floor((carry_ + kSlack) / kLength));
    carry_ -= count * kLength;
    if (std::abs(carry_) < kSlack) carry_ = 0;
    return count;
}

double GameFrames::End(int count) const {
    return count * kLength - carriedIn_;
}

}  // namespace talvoro
