#pragma once

#include <string>
#include <vector>

#include "engine/motion/curve.h"

namespace talvoro {

// One value that clips drive: a property of the object at a reference.
struct ClipSlot {
    std::string target;
    std::string property;
    Source source;
};

// Curves and events over a stretch of time.
struct Clip {
    struct Track {
        std::size_t slot;
        Curve curve;
    };
    struct Cue {
        float time;
        Node calls;
    };

    // Adds the values that it drives to `slots`, which several clips can share. What it
    // doesn't say is as in `like`, if there is one.
    static Clip Read(const Node& node, std::vector<ClipSlot>& slots, const Clip* like);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;  // in order of time
};

}  // namespace talvoro
