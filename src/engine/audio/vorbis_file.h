#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace talvoro {

// Decodes an Ogg Vorbis file. One that can't be read has no length and gives no samples.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& path);
    ~VorbisFile();

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    double Length() const { return length_; }

    void Seek(double seconds);
    // Interleaved samples for that long, or fewer at the end of a file that doesn't loop.
    std::vector<std::int16_t> Read(double seconds, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file_;
    int channels_ = 1;
    int rate_ = 1;
    double length_ = 0;
};

}  // namespace talvoro
