/*
 * Both components steer a Skeleton: one plays a named animation after a wait, the other enables it
 * by its renderer's visibility.
 */
#include "level/dressing/skeleton_helpers.h"

#include "engine/motion/skeleton.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace talvoro {

void ControlSkeleton::Describe(Schema<ControlSkeleton>& schema) {
    schema.Field("skeleton", &ControlSkeleton::skeleton);
    schema.Field("DelayTime", &ControlSkeleton::DelayTime);
    schema.Field("AnimName", &ControlSkeleton::AnimName);
}

void ControlSkeleton::OnStart() {
    if (DelayTime != 0) Run(StartAnim());
}

Sequence ControlSkeleton::StartAnim() {
    co_await Seconds(DelayTime);
    // Tested after the wait, so a skeleton set in the meantime still plays.
    if (skeleton) skeleton->Play(AnimName);
}

void AutoCullSkelAni::OnStart() {
    // Sets the state at the start, which OnVisible and OnInvisible then keep up to date.
    if (const Ref<Renderer> renderer = Get<Renderer>()) Animate(renderer->IsVisible());
}

void AutoCullSkelAni::Animate(bool seen) {
    if (const Ref<Skeleton> skelAni = Get<Skeleton>()) skelAni->SetEnabled(seen);
}

}  // namespace talvoro
