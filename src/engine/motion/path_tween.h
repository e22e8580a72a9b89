#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/event.h"

namespace talvoro {

// Moves its object along a path that starts where the object stands.
class PathTween : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    std::vector<Vec3> points;  // offsets from the start, which is itself left out
    bool smooth = false;
    bool closed = false;
    float duration = 1;  // of one lap
    float delay = 0;
    Ease ease = Ease::Linear;
    int laps = 1;  // -1: for ever
    Loop loop = Loop::Restart;
    bool autoPlay = false;
    Event onComplete;
    Event onRewind;  // played backwards to its start

    static void Describe(Schema<PathTween>& schema);

    void PlayForward() { Prepared().PlayForward(); }
    void PlayBackwards() { Prepared().PlayBackwards(); }
    void Restart() { Prepared().Restart(); }
    void Pause() { tween_.Pause(); }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    void OnStart() override;
    void OnDestroy() override { tween_.Kill(); }

private:
    Tween Prepared();

    Tween tween_;
};

}  // namespace talvoro
