#include "engine/app/frame_pacer.h"

#include <thread>

namespace talvoro {

// Starting one period back makes the first frame due at once.
FramePacer::FramePacer(float framesPerSecond, Time now)
    : period_(static_cast<std::int64_t>(1e9 / framesPerSecond)), frameTime_(now - period_) {}

float FramePacer::WaitForFrame() {
    const float seconds = PlanFrame(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameTime_);
    return seconds;
}

float FramePacer::PlanFrame(Time now) {
    const Time before = frameTime_;
    const Time due = before + period_;
    // At 60 frames a second the period is about 16.7 ms: a frame 5 ms late still counts as on
    // time, while one 10 ms late restarts the beat from now.
    frameTime_ = now < due + period_ / 2 ? due : now;
    return std::chrono::duration<float>(frameTime_ - before).count();
}

}  // namespace talvoro
