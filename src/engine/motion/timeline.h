#pragma once

#include "engine/motion/clip_player.h"
#include "engine/motion/paced.h"

namespace talvoro {

// One long clip over the objects of a scene: it moves, shows and hides them and calls on them.
// At its end it holds the last pose.
class Timeline : public Component, public Paced {
public:
    static constexpr int kOrder = kEngineOrder;

    Asset<Animation> clip;    // may be replaced; the next Play takes it up
    bool autoPlay = false;    // whenever it is enabled
    bool holdOnStop = false;  // else Stop puts everything back as it was found
    Event onComplete;

    static void Describe(Schema<Timeline>& schema);

    // From the start, unless it is playing already or was paused.
    void Play();
    void Pause();
    void Stop();

    bool IsPlaying() const { return status_ == Status::Playing; }
    float Duration() const;
    float Time() const { return status_ == Status::Stopped ? 0 : player_.Time(); }

    void OnStart() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Status { Stopped, Playing, Paused, Over };

    Pace Advance(float seconds) override;
    bool Prepare();

    ClipPlayer player_;
    Status status_ = Status::Stopped;
    bool posed_ = false;  // its objects are not as it found them
};

}  // namespace talvoro
