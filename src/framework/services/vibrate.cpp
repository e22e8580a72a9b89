/*
 * Drives the device's vibrator with single pulses or with a timed pattern that runs as a task.
 */
#include "framework/services/vibrate.h"

#include "engine/device/device.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

float ToSeconds(std::int64_t milliseconds) {
    // The cast comes before the division to keep the fraction: 250 gives 0.25, not 0.
    return static_cast<float>(milliseconds) / 1000;
}

}  // namespace

void Vibrate::DoVibrate() {
    Device::Vibrate();
}
void Vibrate::DoVibrate(std::int64_t milliseconds) {
    Device::Vibrate(ToSeconds(milliseconds));
}

void Vibrate::DoVibrate(std::vector<std::int64_t> pattern, int repeat) {
    playing.Stop();
    playing = Run(Play(std::move(pattern), repeat));
}

void Vibrate::CancelVibrate() {
    // The pattern stops first, or its next step would start the motor again.
    playing.Stop();
    Device::StopVibrating();
    if (InputMgr::Instance) InputMgr::Instance->isVibrating = false;
}

bool Vibrate::HasVibrator() const {
    return Device::CanVibrate();
}

Sequence Vibrate::Play(std::vector<std::int64_t> pattern, int repeat) {
    const int count = static_cast<int>(pattern.size());
    // With {100, 200, 50, 300} and repeat 2, the indices run 0, 1, 2, 3, 2, 3 and so on; only odd
    // ones vibrate. A negative repeat, or one past the end, finishes the loop.
    for (int i = 0; i >= 0 && i < count; i = i + 1 < count ? i + 1 : repeat) {
        if (i % 2 == 1) DoVibrate(pattern[i]);
        co_await RealSeconds(ToSeconds(pattern[i]));
    }
}

}  // namespace talvoro
