/*
 * Plays one clip over the objects below its owner and can put them back afterwards. Prepare binds
 * the clip, Play records the rest pose and starts, and Advance runs until the clip is over.
 * status_ says where playing stands, while posed_ says whether there is a pose to undo.
 */
#include "engine/motion/timeline.h"

#include "engine/motion/animation.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Timeline::Describe(Schema<Timeline>& schema) {
    schema.Field("clip", &Timeline::clip);
    schema.Field("autoPlay", &Timeline::autoPlay);
    schema.Field("holdOnStop", &Timeline::holdOnStop);
    schema.Field("realTime", &Timeline::realTime);
    schema.Field("onComplete", &Timeline::onComplete);
    schema.Action("Play", &Timeline::Play);
    schema.Action("Pause", &Timeline::Pause);
    schema.Action("Stop", &Timeline::Stop);
}

bool Timeline::Prepare() {
    if (clip && (!player_.IsBound() || &player_.GetAnimation() != clip.get())) {
        // Stopping must come before the new binding, while the player still holds the rest pose of
        // the old clip.
        Stop();
        player_.Bind(Owner(), clip);
        posed_ = false;
    }
    return player_.IsBound();
}

void Timeline::Play() {
    if (!Prepare() || IsPlaying()) return;
    if (status_ != Status::Paused) {
        // After a run that left its pose in place, the rest pose taken before it still holds;
        // taking it anew would record the moved objects.
        if (!posed_) player_.TakeRest();
        player_.Start(player_.GetAnimation().start);
    }
    status_ = Status::Playing;
    posed_ = true;
    Wake(*this);
}

void Timeline::Pause() {
    if (IsPlaying()) status_ = Status::Paused;
}

void Timeline::Stop() {
    status_ = Status::Stopped;
    if (posed_ && !holdOnStop) {
        posed_ = false;
        player_.ReturnToRest();
    }
}

float Timeline::Duration() const {
    return clip ? clip->states[clip->start].clip.length : 0;
}

void Timeline::OnEnable() {
    if (autoPlay && status_ == Status::Stopped) Play();
    Wake(*this);
}

void Timeline::OnDisable() {
    if (!Owner().IsSuspended()) status_ = Status::Stopped;
}

Pace Timeline::Advance(float seconds) {
    if (IsPlaying()) player_.Advance(seconds);
    // Asked again because the clip can call on objects, and such a call may pause or stop this
    // timeline.
    if (IsPlaying() && player_.IsOver()) {
        // The status changes before the event, so that a listener may call Play again.
        status_ = Status::Over;
        onComplete.Fire();
    }
    return IsPlaying() ? Pace::Busy : Pace::Idle;
}

}  // namespace talvoro
