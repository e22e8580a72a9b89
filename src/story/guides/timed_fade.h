#pragma once

#include "engine/core/math.h"

namespace talvoro {

// A fade in and out on one timer, so that either takes over where the other stands.
struct TimedFade {
    bool active = false;     // fading in
    bool disappear = false;  // fading out
    float timer = 0;

    void FadeIn() {
        active = true;
        disappear = false;
    }
    void FadeOut() {
        active = false;
        disappear = true;
    }

    // Gives whether the alpha changed.
    bool Advance(float seconds, float duration) {
        active = active && timer < duration;
        disappear = disappear && timer > 0;
        if (active) timer += seconds;
        if (disappear) timer -= seconds;
        return active || disappear;
    }
    float Alpha(float duration) const {
        return duration > 0 ? Lerp(0.0f, 1.0f, timer / duration) : 0;
    }
};

}  // namespace talvoro
