#pragma once

#include <memory>
#include <string>

namespace talvoro {

// A baked sound. Loading one reads only its length; its samples are read when it is first heard.
struct SoundClip {
    // "music/wood" or "effects/death". Null when there is no such sound.
    static std::shared_ptr<const SoundClip> Load(const std::string& name);

    std::string name;
    std::string file;
    float length = 0;  // seconds
};

}  // namespace talvoro
