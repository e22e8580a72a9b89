/*
 * Keeps a sound's place as a start time on the real clock, so nothing has to be advanced each
 * frame. PlayFrom sets that time and cues the mixer; pausing or interrupting stores the place in
 * heldAt_ instead. The mixer learns of an end by asking IsPlaying.
 */
#include "engine/audio/sound_source.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"

namespace talvoro {

void SoundSource::Describe(Schema<SoundSource>& schema) {
    schema.Field("clip", &SoundSource::clip);
    schema.Field("volume", &SoundSource::volume);
    schema.Field("loop", &SoundSource::loop);
    schema.Field("playOnEnable", &SoundSource::playOnEnable);
    schema.Field("priority", &SoundSource::priority);
    schema.Field("spatial", &SoundSource::spatial);
    schema.Field("range", &SoundSource::range);
    schema.Action("Play", &SoundSource::Play);
    schema.Action("Pause", &SoundSource::Pause);
    schema.Action("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
    if (IsRunning()) PlayFrom(state_ == State::Paused ? heldAt_ : 0);
}

void SoundSource::PlayFrom(double seconds) {
    if (!clip) return;
    state_ = State::Playing;
    // Going on from 3 seconds in, at real time 100, sets the beginning to 97, so Time gives 3
    // straight away.
    beganAt_ = Clock::RealNow() - seconds;
    Mixer::Cue(*this);
}

void SoundSource::Pause() {
    if (!IsPlaying() && state_ != State::Interrupted) return;
    // Time depends on the state, so it must be read before the state changes.
    heldAt_ = Time();
    state_ = State::Paused;
}

void SoundSource::Stop() {
    state_ = State::Stopped;
}

bool SoundSource::IsPlaying() const {
    // A clip that runs out keeps the state Playing; the clock alone shows that it is over.
    return state_ == State::Playing && clip && (loop || Clock::RealNow() - beganAt_ < clip->length);
}

float SoundSource::Time() const {
    if (IsPlaying())
        return static_cast<float>(std::fmod(Clock::RealNow() - beganAt_, clip->length));
    return state_ == State::Paused || state_ == State::Interrupted ? static_cast<float>(heldAt_)
                                                                   : 0;
}

void SoundSource::OnEnable() {
    if (state_ == State::Interrupted) {
        PlayFrom(heldAt_);
    } else if (state_ == State::Stopped && playOnEnable) {
        PlayFrom(0);
    }
}

void SoundSource::OnDisable() {
    // A one-shot on an object that isn't suspended ends here for good, even if paused. Otherwise a
    // playing sound is marked to resume, while a paused one stays paused.
    if (!loop && !Owner().IsSuspended()) {
        Stop();
    } else if (IsPlaying()) {
        heldAt_ = Time();
        state_ = State::Interrupted;
    }
}

}  // namespace talvoro
