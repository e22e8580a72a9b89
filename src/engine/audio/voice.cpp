/*
 * Plays one clip through an OpenAL source, in one of two ways. A clip of up to 6 seconds sits
 * whole in a buffer shared by every voice that plays it, and a longer one streams through six
 * small buffers that Refill keeps topped up. Update sets gain and direction each frame, and also
 * starts the sound.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <cmath>
#include <map>

#include "engine/audio/vorbis_file.h"

namespace talvoro {
namespace {

constexpr float kLongestKept = 6;      // seconds
constexpr float kStreamPiece = 0.2f;   // seconds in each of a stream's buffers
constexpr float kWidestAngle = 0.45f;  // radians; a little inside the two speakers

std::map<std::string, ALuint> keptClips;

bool Fill(ALuint buffer, VorbisFile& file, double seconds, bool loop) {
    const std::vector<std::int16_t> samples = file.Read(seconds, loop);
    if (samples.empty()) return false;
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                 file.Rate());
    return true;
}

ALuint KeptBuffer(const SoundClip& clip) {
    // A new entry starts at zero, which marks a clip not yet decoded. Later voices find the buffer
    // by the clip's name.
    ALuint& buffer = keptClips[clip.name];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        VorbisFile file(clip.file);
        Fill(buffer, file, file.Length(), false);
    }
    return buffer;
}

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

Voice::Voice(const SoundClip& clip, float fromSeconds, bool loop) : loop_(loop) {
    alGenSources(1, &source_);
    if (clip.length <= kLongestKept) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(KeptBuffer(clip)));
        alSourcei(source_, AL_LOOPING, loop);
        alSourcef(source_, AL_SEC_OFFSET, fromSeconds);
        return;
    }
    stream_ = std::make_unique<VorbisFile>(clip.file);
    stream_->Seek(fromSeconds);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    // All six begin as spares; the first Update fills and queues them, about 1.2 seconds of sound.
    spareBuffers_.assign(buffers_.begin(), buffers_.end());
}

Voice::~Voice() {
    // The source goes first, because OpenAL won't delete a buffer that a source still uses. A kept
    // buffer stays for other voices.
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::Update(float gain, float pan) {
    const float angle = pan * kWidestAngle;
    alSourcef(source_, AL_GAIN, gain);
    // The point lies on a unit circle before the listener, so panning leaves the loudness to the
    // gain. Full right is an angle of 0.45, at about x 0.43 and z -0.90.
    alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    if (stream_) {
        Refill();
    } else if (!started_) {
        alSourcePlay(source_);
        started_ = true;
    }
}

void Voice::Mute() {
    alSourcef(source_, AL_GAIN, 0);
}

void Voice::Refill() {
    // Asked first: a stream that runs dry after this is seen to next frame, with nothing replayed.
    const bool sounding = Query(source_, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        // The new slot receives the name of the buffer that has finished playing.
        alSourceUnqueueBuffers(source_, 1, &spareBuffers_.emplace_back());
    }
    // At the end of a stream that doesn't loop, Fill fails and the buffer stays spare.
    while (!spareBuffers_.empty() && Fill(spareBuffers_.back(), *stream_, kStreamPiece, loop_)) {
        alSourceQueueBuffers(source_, 1, &spareBuffers_.back());
        spareBuffers_.pop_back();
    }
    // Covers both the first start and a restart after running dry. Once the stream has ended and
    // all six buffers are spare, nothing is queued and it stays silent.
    if (!sounding && spareBuffers_.size() < buffers_.size()) alSourcePlay(source_);
}

void Voice::DropKeptClips() {
    for (const auto& [name, buffer] : keptClips) alDeleteBuffers(1, &buffer);
    // The names die with the device, so the map must forget them, or a reopened device would be
    // handed stale buffers.
    keptClips.clear();
}

}  // namespace talvoro
