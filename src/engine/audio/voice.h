#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace talvoro {

class VorbisFile;

// One clip sounding on the open device. Short clips are decoded once and kept; long ones are
// decoded a little ahead of what is heard.
class Voice {
public:
    Voice(const SoundClip& clip, float fromSeconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Once a frame; the first call starts it. `pan` goes from -1, left, to 1.
    void Update(float gain, float pan);
    void Mute();

    // Before the device closes, when no voice is left.
    static void DropKeptClips();

private:
    void Refill();

    unsigned source_ = 0;
    bool loop_;
    bool started_ = false;
    std::unique_ptr<VorbisFile> stream_;
    std::array<unsigned, 6> buffers_{};
    std::vector<unsigned> spareBuffers_;
};

}  // namespace talvoro
