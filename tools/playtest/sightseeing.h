#pragma once

#include "engine/core/math.h"
#include "playthrough.h"

namespace talvoro {

// Opens a level to picture it: the cat is harmless and unseen, the screen's controls are gone, and
// the camera goes where it is told.
class Sightseeing {
public:
    Sightseeing(Playthrough& play, const std::string& scene, int checkpoint);

    // Shows that many times as much each way.
    void Zoom(float zoom);
    // Carries the camera to `at`, given as it is outside, and waits until all is in place.
    void Look(Vec2 at, bool outside);

private:
    void StepUntil(float atLeast, bool (*done)());

    Playthrough& play_;
};

}  // namespace talvoro
