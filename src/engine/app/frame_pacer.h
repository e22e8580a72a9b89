#pragma once

#include <chrono>

namespace talvoro {

// Holds frames to a steady rate, whatever the monitor's is.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(float framesPerSecond, Time now = std::chrono::steady_clock::now());

    // Sleeps until the next frame is due, and gives the seconds that it stands for.
    float WaitForFrame();

    // The same without the sleep. A frame that is a little late keeps to the beat, so that motion
    // stays even; a later one stands for all the time that has passed and starts a new beat.
    float PlanFrame(Time now);

private:
    std::chrono::nanoseconds period_;
    Time frameTime_;
};

}  // namespace talvoro
