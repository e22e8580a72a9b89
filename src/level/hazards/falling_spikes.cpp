/*
 * Holds spikes in place until the cat comes, drops them after their own delays and shatters them
 * on contact. StartFalling calls up to two FallingSpikeTriggers, and these set the delay of each
 * control and start it. The control then frees its spike's body, and FallingSpike deals with the
 * landing.
 */
#include "level/hazards/falling_spikes.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void FallingSpike::Describe(Schema<FallingSpike>& schema) {
    schema.Field("particle", &FallingSpike::particle);
}

void FallingSpike::OnShapeEnter(Collider&) {
    // It may land on two colliders in one step.
    if (std::exchange(shattered, true)) return;
    if (particle) {
        Vec3 tip = Position();
        if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
            const Bounds bounds = box->WorldBounds();
            // Takes the position as the middle of the box. At y 10 with a box 2 high, the tip is
            // at 9.
            tip.y -= (bounds.max.y - bounds.min.y) / 2;
        }
        // Made under the parent, as is the sound, because the spike itself is destroyed below.
        particle.Make({.parent = Owner().Parent(), .position = tip});
        AudioManager::Instance().PlayRockSpikeCrashSoundRandom(Owner().Parent(), 0.4f);
    }
    Owner().Destroy();
}

void FallingSpikeSingleControl::OnCreate() {
    spike = Owner().GetInChildren<FallingSpike>();
    // A kinematic body ignores gravity, so the spike hangs until ActiveSpike clears this.
    if (const Ref<Body2D> body = spike ? spike->Get<Body2D>() : nullptr) body->isKinematic = true;
}

void FallingSpikeSingleControl::Active() {
    Run(ActiveSpike(), "ActiveSpike");
}

Sequence FallingSpikeSingleControl::ActiveSpike() {
    co_await Seconds(delayTime);
    // Looked up after the wait, since the spike may have been broken by then.
    const Ref<Body2D> body = spike ? spike->Get<Body2D>() : nullptr;
    if (!body) co_return;
    body->isKinematic = false;
    AudioManager::Instance().PlayRockSpikeFallingSoundRandom(Owner(), 0.2f);
}

void FallingSpikeTrigger::Describe(Schema<FallingSpikeTrigger>& schema) {
    schema.Field("fallingSpikes", &FallingSpikeTrigger::fallingSpikes);
    schema.Field("delays", &FallingSpikeTrigger::delays);
    schema.Action("StartFalling", &FallingSpikeTrigger::StartFalling);
}

void FallingSpikeTrigger::StartFalling() {
    for (std::size_t i = 0; i < fallingSpikes.size(); ++i) {
        if (!fallingSpikes[i]) continue;
        // Must be set before Active, whose sequence reads it. With 3 spikes and 2 delays, the
        // third gets 0.
        fallingSpikes[i]->delayTime = i < delays.size() ? delays[i] : 0;
        fallingSpikes[i]->Active();
    }
}

void StartFalling::Describe(Schema<StartFalling>& schema) {
    schema.Field("trigger", &StartFalling::trigger);
    schema.Field("triggerOther", &StartFalling::triggerOther);
}

void StartFalling::OnBodyEnter(Collider& other) {
    // Other bodies are turned away before `actived` is set, so they don't use up the one fall.
    if (actived || !other.HasTag(TagName::Player)) return;
    if (trigger) trigger->StartFalling();
    if (triggerOther) triggerOther->StartFalling();
    actived = true;
}

}  // namespace talvoro
