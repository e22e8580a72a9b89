/*
 * Runs a jet of fire on a repeating cycle of waiting, burning and stopping. OnStart queues the
 * first eruption, and OnTick ends a burn and queues the next one, so firePlaying tells which half
 * of the cycle is on.
 */
#include "level/hazards/fire_eruption.h"

#include "engine/motion/particles.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"

namespace talvoro {

void FireEruption::Describe(Schema<FireEruption>& schema) {
    schema.Field("delayFireTime", &FireEruption::delayFireTime);
    schema.Field("originDur", &FireEruption::originDur);
    schema.Field("interval", &FireEruption::interval);
    schema.Field("colDelayTime", &FireEruption::colDelayTime);
    schema.Field("onWarn", &FireEruption::onWarn);
    schema.Field("onHarm", &FireEruption::onHarm);
    schema.Field("onStop", &FireEruption::onStop);
}

void FireEruption::OnStart() {
    particles = Owner().GetAllInChildren<Particles>();
    col = Get<BoxVolume>();
    Run(FireAfter(delayFireTime));
}

void FireEruption::OnTick() {
    if (!firePlaying) return;
    duration -= Clock::Delta();
    if (duration > 0) return;
    FireStop();
    Run(FireAfter(interval));
}

Sequence FireEruption::FireAfter(float seconds) {
    co_await Seconds(seconds);
    FireStart();
}

void FireEruption::FireStart() {
    firePlaying = true;
    duration = originDur;
    for (const Ref<Particles>& flames : particles) {
        if (flames) flames->Play();
    }
    onWarn.Fire();
    Run(ColliderEnable());
}

void FireEruption::FireStop() {
    firePlaying = false;
    for (const Ref<Particles>& flames : particles) {
        if (flames) flames->Stop();
    }
    if (col) col->SetEnabled(false);
    onStop.Fire();
}

// The box follows the flames after colDelayTime. If the burn is over by then, the box stays off
// and onHarm isn't fired: with originDur 0.1, interval 1 and colDelayTime 0.5, the flames show but
// do no harm.
Sequence FireEruption::ColliderEnable() {
    co_await Seconds(colDelayTime);
    if (!firePlaying) co_return;
    if (col) col->SetEnabled(true);
    onHarm.Fire();
}

}  // namespace talvoro
