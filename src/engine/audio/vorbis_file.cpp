/*
 * Keeps one vorbisfile decoder open from constructor to destructor and turns it into 16-bit
 * samples on request. An empty handle marks a file that didn't open, and Seek and Read then do
 * nothing. Both work on the decoder's one position, so a Read carries on where the last call left
 * it.
 */
#include "engine/audio/vorbis_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cmath>

namespace talvoro {

VorbisFile::VorbisFile(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) != 0) {
        // Without a handle the destructor leaves ov_clear alone.
        file_.reset();
        return;
    }
    const vorbis_info& info = *ov_info(file_.get(), -1);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.rate);
    length_ = ov_time_total(file_.get(), -1);
}

VorbisFile::~VorbisFile() {
    if (file_) ov_clear(file_.get());
}

void VorbisFile::Seek(double seconds) {
    if (file_) ov_time_seek(file_.get(), seconds);
}

std::vector<std::int16_t> VorbisFile::Read(double seconds, bool loop) {
    if (!file_) return {};
    constexpr int kBytes = sizeof(std::int16_t);
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    // Rounded before the channels come in, so that they stay level: 0.5 s of stereo at 44100 is
    // 22050 * 2 samples.
    std::vector<std::int16_t> samples(std::lround(seconds * rate_) * channels_);
    std::size_t filled = 0;
    // An end met straight after a rewind means that the file holds no samples; looping on would
    // never finish.
    bool justRewound = false;
    while (filled < samples.size()) {
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * kBytes, kBigEndian,
                                   kBytes, /*signed*/ 1, nullptr);
        if (bytes > 0) {
            filled += bytes / kBytes;
            justRewound = false;
        } else if (bytes == 0 && loop && !justRewound) {
            Seek(0);
            justRewound = true;
        } else {
            break;
        }
    }
    samples.resize(filled);
    return samples;
}

}  // namespace talvoro
