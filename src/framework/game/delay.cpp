/*
 * Switches its object off at the start and back on after delayTime seconds, through a timed call.
 */
#include "framework/game/delay.h"

#include "engine/scene/schema.h"

namespace talvoro {

void Delay::Describe(Schema<Delay>& schema) {
    schema.Field("delayTime", &Delay::delayTime);
}

void Delay::OnStart() {
    Owner().SetActive(false);
    After(delayTime, [this] { DelayFunc(); });
}

void Delay::DelayFunc() {
    Owner().SetActive(true);
}

}  // namespace talvoro
