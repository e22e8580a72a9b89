#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.h"
#include "engine/video/video_clip.h"

namespace talvoro {

// Turns a clip's frames into pictures. Going forwards a frame at a time is cheapest.
class TheoraDecoder {
public:
    explicit TheoraDecoder(const VideoClip& clip);  // the clip must outlive it
    ~TheoraDecoder();

    // Fills in the size and the rate from the headers; false when they aren't a film we can show.
    static bool ReadHeaders(VideoClip& clip);

    Image Decode(int frame);

private:
    struct State;
    const VideoClip& clip_;
    std::unique_ptr<State> state_;
    int next_ = 0;
};

// Writes a film. Throws std::runtime_error when it can't.
class TheoraEncoder {
public:
    // The width and the height are even.
    TheoraEncoder(const std::filesystem::path& file, int width, int height, int framesPerSecond);
    ~TheoraEncoder();

    // Three bytes a pixel, the top row first. The last frame completes the file.
    void Add(const std::vector<std::uint8_t>& rgb, bool isLast);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace talvoro
