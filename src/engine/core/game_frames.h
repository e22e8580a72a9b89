#pragma once

namespace talvoro {

// The game's time advances in frames of this length, whatever the display does, so that the same
// input plays the same at any frame rate and on any machine.
inline constexpr int kGameFramesPerSecond = 60;
inline constexpr float kGameFrame = 1.0f / kGameFramesPerSecond;

// Cuts the time of drawn frames into game frames: a drawn frame runs as many as its time holds,
// and what is left over carries to the next.
class GameFrames {
public:
    // A drawn frame that stands for `seconds`, which count as Clock::kLongestFrame at most: how
    // many game frames it runs.
    int Take(float seconds);

    // Where the drawn frame's game frame `count` (from 1) ends, in seconds after the end of the
    // drawn frame before.
    double End(int count) const;

    // Seconds since the end of the last game frame run.
    double Carry() const { return carry_; }
    // What the last drawn frame counted as.
    float Length() const { return length_; }

private:
    float length_ = 0;
    double carry_ = 0;
    double carriedIn_ = 0;  // the carry as the drawn frame began
};

}  // namespace talvoro
