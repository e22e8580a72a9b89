#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Skeleton;

// Starts an animation late, to keep a figure out of step with its neighbours. With no delay it
// does nothing.
class ControlSkeleton : public Component {
public:
    Ref<Skeleton> skeleton;
    float DelayTime = 0;
    std::string AnimName = "animation";

    static void Describe(Schema<ControlSkeleton>& schema);
    void OnStart() override;

private:
    Sequence StartAnim();
};

// Holds its object's skeleton still while no camera sees the renderer beside it.
class AutoCullSkelAni : public Component {
public:
    void OnStart() override;
    void OnVisible() override { Animate(true); }
    void OnInvisible() override { Animate(false); }

private:
    void Animate(bool seen);
};

}  // namespace talvoro
