#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/sound_source.h"
#include "engine/audio/voice.h"
#include "engine/render/camera.h"

namespace talvoro::Mixer {
namespace {

constexpr float kFullPanDistance = 14;  // a little beyond the side of the view
// A voice is muted this long before it is dropped: the device ramps the gain, so it doesn't click.
constexpr double kReleaseSeconds = 0.06;

// A playing source. It has a voice while it is among those that matter most.
struct Channel {
    Ref<SoundSource> source;
    std::unique_ptr<Voice> voice;
    float gain = 0;
    float pan = 0;
};

struct Released {
    std::unique_ptr<Voice> voice;
    double until;
};

struct Output {
    ALCdevice* device;
    ALCcontext* context;
    std::vector<Channel> channels;
    std::vector<Released> released;
};

// Lives from Open to Close, and so is never torn down after the library's own statics.
Output* output = nullptr;
float masterVolume = 1;

bool Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    output = new Output{device, context};
    SetMasterVolume(masterVolume);
    return true;
}

void Release(Channel& channel) {
    if (!channel.voice) return;
    channel.voice->Mute();
    output->released.push_back({std::move(channel.voice), Clock::RealNow() + kReleaseSeconds});
}

// The camera stands far back from the play plane, so depth must not count as distance.
void Place(Channel& channel) {
    const SoundSource& source = *channel.source;
    channel.gain = std::clamp(source.volume, 0.0f, 1.0f);
    channel.pan = 0;
    const Ref<Camera> listener = Camera::Main();
    if (!source.spatial || !listener) return;
    const Vec2 offset(source.Position() - listener->Position());
    const float distance = glm::length(offset);
    channel.gain *= distance < source.range ? 1 - distance / source.range : 0;
    channel.pan = std::clamp(offset.x / kFullPanDistance, -1.0f, 1.0f);
}

bool MattersMore(const Channel& a, const Channel& b) {
    if (a.source->priority != b.source->priority) return a.source->priority < b.source->priority;
    return a.gain > b.gain;
}

// With no sound card, the system's libraries would fill the terminal with their complaints.
ALCdevice* OpenQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

bool Open() {
    Close();
    constexpr ALCint kAttributes[] = {ALC_FREQUENCY, kRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Start(OpenQuietly(), kAttributes);
}

bool OpenLoopback() {
    Close();
    // The library would otherwise probe for sound cards, which a loopback has no use for.
    setenv("ALSOFT_DRIVERS", "null", /*overwrite*/ 0);
    constexpr ALCint kAttributes[] = {
        ALC_FREQUENCY,  kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

void Close() {
    if (!output) return;
    output->channels.clear();
    output->released.clear();
    Voice::DropKeptClips();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
    delete output;
    output = nullptr;
}

float MasterVolume() {
    return masterVolume;
}

void SetMasterVolume(float volume) {
    masterVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (output) alListenerf(AL_GAIN, masterVolume);
}

std::vector<float> ReadLoopback(int pairs) {
    std::vector<float> samples(2 * static_cast<std::size_t>(pairs));
    if (output) alcRenderSamplesSOFT(output->device, samples.data(), pairs);
    return samples;
}

void Cue(SoundSource& source) {
    if (!output) return;
    const auto known = std::ranges::find(output->channels, Ref(source), &Channel::source);
    if (known == output->channels.end()) {
        output->channels.push_back({source});
    } else {
        Release(*known);
    }
}

void Update() {
    if (!output) return;
    const auto isOver = [](const Channel& one) { return !one.source || !one.source->IsPlaying(); };
    for (Channel& channel : output->channels) {
        if (isOver(channel)) {
            Release(channel);
        } else {
            Place(channel);
        }
    }
    std::erase_if(output->channels, isOver);
    std::erase_if(output->released,
                  [](const Released& one) { return Clock::RealNow() > one.until; });

    std::ranges::stable_sort(output->channels, MattersMore);
    int voices = 0;
    for (Channel& channel : output->channels) {
        if (channel.gain <= 0 || voices == kVoices) {
            Release(channel);
            continue;
        }
        ++voices;
        if (!channel.voice) {
            const SoundSource& source = *channel.source;
            channel.voice = std::make_unique<Voice>(*source.clip, source.Time(), source.loop);
        }
        channel.voice->Update(channel.gain, channel.pan);
    }
}

}  // namespace talvoro::Mixer
