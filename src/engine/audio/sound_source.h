#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace talvoro {

// Plays a clip, in real time, whatever the time scale. Its state follows the engine's clock, so it
// is the same with no sound card. Deactivation ends a sound, except that a loop, or anything on a
// suspended object, takes up again where it left off.
class SoundSource : public Component {
public:
    static constexpr int kOrder = kEngineOrder;
    static constexpr int kUsualPriority = 128;

    Asset<SoundClip> clip;
    float volume = 1;  // more than 1 counts as 1
    bool loop = false;
    bool playOnEnable = true;
    int priority = kUsualPriority;  // when voices run short, the lowest numbers are heard

    // A spatial sound comes from its side of the screen, and falls off in a line to silence at
    // `range` from the middle of the main camera's view, measured in the play plane.
    bool spatial = false;
    float range = 40;

    static void Describe(Schema<SoundSource>& schema);

    void Play();  // from where it was paused, or else from the beginning
    void Pause();
    void Stop();
    bool IsPlaying() const;
    float Time() const;  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused, Interrupted };

    void PlayFrom(double seconds);

    State state_ = State::Stopped;
    double beganAt_ = 0;  // the real time at which the clip's beginning was, or would have been
    double heldAt_ = 0;   // seconds into the clip, while paused or interrupted
};

}  // namespace talvoro
