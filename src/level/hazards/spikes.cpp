/*
 * Moves spikes and blocks with short tweens, and switches rows of spikes on. Slide carries the
 * motion of both single spikes: Sink calls it with random times, NailMove with given ones.
 * DiCiMove_Layer2 only activates its rows and times their sound. DiCiMove_Slide moves along the y
 * axis instead and times its dust to the rise.
 */
#include "level/hazards/spikes.h"

#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// The direction is the spike's own up axis, so a spike that is turned on its side slides sideways.
// A negative distance reverses it.
void Slide(Object& spike, float distance, float seconds, float delay) {
    MoveBy(spike, spike.Up() * distance, seconds).Delay(delay).Ease(Ease::InBack);
}

// By chance, so that a row sinks out of step.
void Sink(Object& spike, bool direction) {
    // The slide is over after 1.6 s at the latest: 0.3 s of delay and 1.3 s of motion.
    const float _randomTime = Dice().Range(1.0f, 1.3f);
    const float _randomDelay = Dice().Range(0.0f, 0.3f);
    // The sign is opposite to NailMove's: a Direction of true moves a spike by +moveDis there and
    // by -2.5 here, so one setting serves for growing and for sinking.
    Slide(spike, direction ? -2.5f : 2.5f, _randomTime, _randomDelay);
}

}  // namespace

void DiciMove::Describe(Schema<DiciMove>& schema) {
    schema.Field("Direction", &DiciMove::Direction);
    schema.Action("Move", &DiciMove::Move);
}

void DiciMove::Move() {
    Sink(Owner(), Direction);
}

void DiCiMove_Layer1::Describe(Schema<DiCiMove_Layer1>& schema) {
    schema.Field("Direction", &DiCiMove_Layer1::Direction);
    schema.Field("startTime", &DiCiMove_Layer1::startTime);
    schema.Field("moveDis", &DiCiMove_Layer1::moveDis);
    schema.Field("autoMove", &DiCiMove_Layer1::autoMove);
    schema.Action("NailMoveMoveRandom", &DiCiMove_Layer1::NailMoveMoveRandom);
}

void DiCiMove_Layer1::OnStart() {
    if (autoMove) Run(ShowDust());
}

Sequence DiCiMove_Layer1::ShowDust() {
    co_await Seconds(startTime);
    // The tween adds its own delay: with startTime 1 the spike sets off at 1.5 s and is out at 2
    // s.
    NailMove(moveDis, 0.5f, 0.5f);
}

void DiCiMove_Layer1::NailMove(float distance, float growTime, float growDelay) {
    Slide(Owner(), Direction ? distance : -distance, growTime, growDelay);
}

void DiCiMove_Layer1::NailMoveMoveRandom() {
    Sink(Owner(), Direction);
}

void DiCiMove_Layer2::Describe(Schema<DiCiMove_Layer2>& schema) {
    schema.Field("nails", &DiCiMove_Layer2::nails);
    schema.Field("nails_inside", &DiCiMove_Layer2::nails_inside);
    schema.Field("nailSoundWaitTime", &DiCiMove_Layer2::nailSoundWaitTime);
    schema.Field("soundIndex", &DiCiMove_Layer2::soundIndex);
    schema.Action("PlaySound", &DiCiMove_Layer2::PlaySound);
}

void DiCiMove_Layer2::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    if (nails) {
        // Asked before the row is switched on below, or the sound would never play. While the row
        // stays active, further entries are silent.
        if (soundIndex != -1 && !nails->IsSelfActive()) {
            After(nailSoundWaitTime, [this] { PlaySound(); });
        }
        nails->SetActive(true);
    }
    if (nails_inside) nails_inside->SetActive(true);
}

void DiCiMove_Layer2::PlaySound() {
    AudioManager::Instance().PlaySpikesSound(nails, soundIndex, 0.6f);
}

void DiCiMove_Slide::Describe(Schema<DiCiMove_Slide>& schema) {
    schema.Field("Direction", &DiCiMove_Slide::Direction);
    schema.Field("Effect", &DiCiMove_Slide::Effect);
    schema.Field("DustDistance", &DiCiMove_Slide::DustDistance);
    schema.Action("Move", &DiCiMove_Slide::Move);
}

void DiCiMove_Slide::Move() {
    MoveBy(Owner(), {0, 3, 0}, _growTime).Ease(Ease::InBack);
    Run(ShowDust());
}

Sequence DiCiMove_Slide::ShowDust() {
    // This is 0.3 s, so the dust appears 0.2 s before the rise ends. Position() is read then, with
    // the block still on its way.
    co_await Seconds(_growTime - 0.2f);
    Effect.Make({.position = Position() + Vec3{0, DustDistance, 0},
                 .angles = Vec3{Direction ? -90 : 90, 0, 0}});
}

void SetCiActive::Describe(Schema<SetCiActive>& schema) {
    schema.Field("spike", &SetCiActive::spike).Required();
}

void SetCiActive::OnTick() {
    if (spike && Input::Pressed(Key::Digit1)) spike->SetActive(true);
}

}  // namespace talvoro
