#pragma once

#include <cstdint>

namespace talvoro {

// Game time, which follows the time scale, and real time, which doesn't. Both are counted in
// frames and never read from the wall, so the same input gives the same run.
class Clock {
public:
    static constexpr float kStep = 0.02f;             // one physics step
    static constexpr float kLongestFrame = 1.0f / 3;  // a stall counts as this at most

    // Game seconds since the last frame; inside a physics step, the length of the step.
    static float Delta() { return stepping_ ? kStep : delta_; }
    static float RealDelta() { return realDelta_; }
    static double Now() { return now_; }
    static double RealNow() { return realNow_; }
    static std::int64_t Frame() { return frame_; }
    // How far the frame is into the next physics step, from 0 to 1.
    static float StepFraction() { return static_cast<float>(unstepped_ / kStep); }

    // A new scale holds from the next frame on.
    static float Scale() { return scale_; }
    static void SetScale(float scale);

    // For the frame itself.
    static void BeginFrame(float realSeconds);
    static bool NextStep();  // true while another physics step is due

private:
    static inline float scale_ = 1;
    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline double unstepped_ = 0;
    static inline std::int64_t frame_ = 0;
    static inline bool stepping_ = false;
};

}  // namespace talvoro
