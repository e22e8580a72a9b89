#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

// Direct access to the device's vibrator. The game's own vibration goes through InputMgr.
class Vibrate : public Component {
public:
    void DoVibrate();
    void DoVibrate(std::int64_t milliseconds);
    // Milliseconds of rest and of vibration in turn; at its end the pattern goes on from the index
    // `repeat`, unless that is -1.
    void DoVibrate(std::vector<std::int64_t> pattern, int repeat);
    void CancelVibrate();
    bool HasVibrator() const;

private:
    Sequence Play(std::vector<std::int64_t> pattern, int repeat);

    Task playing;
};

}  // namespace talvoro
