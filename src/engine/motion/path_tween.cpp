/*
 * Builds one tween along a path from the object's local position and steers it through the Play,
 * Restart and Pause calls. The tween is made on first need and used again while it lives, so later
 * changes to the fields don't reach it.
 */
#include "engine/motion/path_tween.h"

#include "engine/motion/path.h"
#include "engine/scene/schema.h"

namespace talvoro {

void PathTween::Describe(Schema<PathTween>& schema) {
    schema.Field("points", &PathTween::points).Required();
    schema.Field("smooth", &PathTween::smooth);
    schema.Field("closed", &PathTween::closed);
    schema.Field("duration", &PathTween::duration);
    schema.Field("delay", &PathTween::delay);
    schema.Field("ease", &PathTween::ease);
    schema.Field("laps", &PathTween::laps);
    schema.Field("loop", &PathTween::loop);
    schema.Field("autoPlay", &PathTween::autoPlay);
    schema.Field("onComplete", &PathTween::onComplete);
    schema.Field("onRewind", &PathTween::onRewind);
    schema.Action("PlayForward", &PathTween::PlayForward);
    schema.Action("PlayBackwards", &PathTween::PlayBackwards);
    schema.Action("Restart", &PathTween::Restart);
    schema.Action("Pause", &PathTween::Pause);
}

void PathTween::OnStart() {
    if (autoPlay) PlayForward();
}

Tween PathTween::Prepared() {
    if (tween_.IsAlive()) return tween_;
    const Path path = Path::From(Owner().LocalPosition(), points, smooth, closed);
    // Keep lets a finished tween live on, so that it can still be played backwards.
    tween_ = MoveAlong(Owner(), path, duration).Ease(ease).Delay(delay).Loops(laps, loop).Keep();
    // It starts paused because the caller decides which way it goes. The callbacks hold `this`,
    // which is why OnDestroy kills the tween.
    tween_.OnComplete([this] { onComplete.Fire(); }).OnRewind([this] { onRewind.Fire(); }).Pause();
    return tween_;
}

}  // namespace talvoro
