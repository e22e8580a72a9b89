/*
 * Runs pads that sink under the cat and, for the pressure plates, the traps they set off. A
 * plate's entry goes through Touched on itself and its twin, which sinks the pad, disarms it and
 * fires the steps after delayTime; the end of an attack clip arms it again. Leaving or dying goes
 * through RiseWithTwin in the base class. isFootOn marks the pad that was entered, not its twin.
 */
#include "level/hazards/trap_plates.h"

#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// These must match the clip names in the skeleton data. kAttack is also compared with the name
// that comes back when a clip completes.
constexpr auto kResting = "animation";
constexpr auto kSinking = "animation2";
constexpr auto kRising = "animation3";
constexpr auto kAttack = "attack";

// Passed on as sound indices, so the order matters.
enum TrapSound { kWarningSound, kDownSound, kUpSound };

}  // namespace

void MovingDangerStepBySkeleton::Describe(Schema<MovingDangerStepBySkeleton>& schema) {
    schema.Field("skeleton", &MovingDangerStepBySkeleton::skeleton);
    schema.Field("childFlat", &MovingDangerStepBySkeleton::childFlat);
}

void MovingDangerStepBySkeleton::OnStart() {
    if (!skeleton) skeleton = Get<Skeleton>();
    if (skeleton) center = skeleton->Bone("bone5");
}

void MovingDangerStepBySkeleton::OnTick() {
    // The center is found only through a skeleton, so testing it covers the skeleton too.
    if (!center || !childFlat) return;
    const Vec3 blade(Vec2(skeleton->BonePosition(*center)), 0);
    // Written only on a change, so a resting blade does not move its collider.
    if (blade != childFlat->LocalPosition()) childFlat->SetLocalPosition(blade);
}

void FootPad::Describe(Schema<FootPad>& schema) {
    schema.Field("triggerSkeleton", &FootPad::triggerSkeleton);
    schema.Field("isActive", &FootPad::isActive);
}

void FootPad::OnStart() {
    // Registers for PlayerDead. A subclass with its own OnStart has to call this one.
    GameManager::Instance().AddRoleListener(this);
}

void FootPad::SetTriggerSkeletonDown() {
    if (triggerSkeleton) triggerSkeleton->Set(kSinking, false);
}

void FootPad::SetTriggerSkeletonUp() {
    // Cleared on the way up, so a death after the cat has left does not play the rise again.
    isFootOn = false;
    if (!triggerSkeleton) return;
    triggerSkeleton->Set(kRising, false);
    triggerSkeleton->Queue(kResting, true, 0.1f);
}

void FootPad::OnBodyLeave(Collider& body) {
    if (body.HasTag(TagName::Player)) RiseWithTwin();
}

void FootPad::PlayerDead() {
    if (isFootOn) RiseWithTwin();
}

void FootPad::RiseWithTwin() {
    SetTriggerSkeletonUp();
    // Calls the twin's rise and not its RiseWithTwin, since two pads that name each other would
    // otherwise call back and forth without end.
    if (const Ref<FootPad> twin = Twin()) twin->SetTriggerSkeletonUp();
}

void MovingDangerStepTriggerBySkeleton::Describe(
    Schema<MovingDangerStepTriggerBySkeleton>& schema) {
    schema.Extends<FootPad>();
    schema.Field("delayTime", &MovingDangerStepTriggerBySkeleton::delayTime);
    schema.Field("steps", &MovingDangerStepTriggerBySkeleton::steps);
    schema.Field("other", &MovingDangerStepTriggerBySkeleton::other);
    schema.Field("effects", &MovingDangerStepTriggerBySkeleton::effects);
}

void MovingDangerStepTriggerBySkeleton::OnStart() {
    FootPad::OnStart();
    for (const Ref<Skeleton>& step : steps) {
        if (!step) continue;
        // Each step reports here, so the first attack to end arms the plate, even if other steps
        // are still moving.
        step->ListenForComplete(*this, [this](const std::string& name) { CompleteEvent(name); });
    }
}

void MovingDangerStepTriggerBySkeleton::OnBodyEnter(Collider& body) {
    if (!isActive || !body.HasTag(TagName::Player)) return;
    Touched();
    // The twin is touched without a test of its own isActive, so the two fire together.
    if (other) other->Touched();
    isFootOn = true;
}

void MovingDangerStepTriggerBySkeleton::Touched() {
    if (IsOnScreen()) AudioManager::Instance().PlayFallingTrapSound(Owner(), kWarningSound, 0.3f);
    SetTriggerSkeletonDown();
    PlayDust();
    // The delay counts from the touch. The steps fire even if the cat has left the plate by then.
    After(delayTime, [this] { StepStartMove(); });
    isActive = false;
}

void MovingDangerStepTriggerBySkeleton::SetTriggerSkeletonDown() {
    if (IsOnScreen()) AudioManager::Instance().PlayFallingTrapSound(Owner(), kDownSound, 0.2f);
    FootPad::SetTriggerSkeletonDown();
}

void MovingDangerStepTriggerBySkeleton::SetTriggerSkeletonUp() {
    FootPad::SetTriggerSkeletonUp();
    // Visibility is tested as the rise begins, not when the sound is due 1.92 s later.
    if (IsOnScreen()) Run(PlayerSkeletonUpSound());
}

Sequence MovingDangerStepTriggerBySkeleton::PlayerSkeletonUpSound() {
    co_await Seconds(1.92f);
    AudioManager::Instance().PlayFallingTrapSound(Owner(), kUpSound, 0.3f);
}

void MovingDangerStepTriggerBySkeleton::PlayDust() {
    for (const Ref<Particles>& dust : effects) {
        if (dust) dust->Play();
    }
}

void MovingDangerStepTriggerBySkeleton::StepStartMove() {
    for (const Ref<Skeleton>& step : steps) {
        if (step) step->Set(kAttack, false);
    }
}

void MovingDangerStepTriggerBySkeleton::CompleteEvent(const std::string& animation) {
    if (animation == kAttack) isActive = true;
}

// Goes by one renderer found among the children. Without one the plate counts as off screen and
// makes no sound.
bool MovingDangerStepTriggerBySkeleton::IsOnScreen() const {
    const Ref<Renderer> picture = Owner().GetInChildren<Renderer>();
    return picture && picture->IsVisible();
}

void MovingDangerStepTriggerMashroom::Describe(Schema<MovingDangerStepTriggerMashroom>& schema) {
    schema.Extends<FootPad>();
    schema.Field("other", &MovingDangerStepTriggerMashroom::other);
}

void MovingDangerStepTriggerMashroom::OnBodyEnter(Collider& /*body*/) {
    SetTriggerSkeletonDown();
    // The twin is sunk directly, and isActive is not consulted: a further entry plays the sinking
    // clip again.
    if (other) other->SetTriggerSkeletonDown();
    isFootOn = true;
}

}  // namespace talvoro
