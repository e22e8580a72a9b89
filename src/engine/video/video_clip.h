#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace talvoro {

// An Ogg Theora film, still compressed. It has no sound; that goes on a SoundSource beside it.
struct VideoClip {
    using Packet = std::vector<std::uint8_t>;

    // The film baked from the scene films/NAME. Null when it is missing or isn't a film.
    static std::shared_ptr<const VideoClip> Load(const std::string& name);
    static std::shared_ptr<const VideoClip> Read(const std::filesystem::path& file);

    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    std::vector<Packet> headers;
    std::vector<Packet> frames;

    float Length() const { return static_cast<float>(frames.size() / framesPerSecond); }
};

}  // namespace talvoro
