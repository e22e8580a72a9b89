/*
 * Lights a rune over time and opens its door once, after the cat touches it. The touch sets
 * isActived here and on the linked copy, and each then runs its own timer and door from OnTick.
 * The door sequence runs beside the fade and does not end with it.
 */
#include "level/platforms/rune_active_control.h"

#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "level/platforms/moving_board.h"

namespace talvoro {

void RuneActiveControl::Describe(Schema<RuneActiveControl>& schema) {
    schema.Field("rune", &RuneActiveControl::rune);
    schema.Field("isActived", &RuneActiveControl::isActived);
    schema.Field("duration", &RuneActiveControl::duration);
    schema.Field("door", &RuneActiveControl::door);
    schema.Field("other", &RuneActiveControl::other);
}

void RuneActiveControl::OnBodyEnter(Collider& body) {
    if (isDone || !body.HasTag(TagName::Player)) return;
    isActived = true;
    if (other) other->isActived = true;
    AudioManager::Instance().PlayTotemActiveSound(Owner(), 0.6f);
}

void RuneActiveControl::OnTick() {
    if (!isActived || isDone) return;
    timer += Clock::Delta();
    if (rune) RuneFadeIn(*rune);
    // doorOpen is set on the first active tick, with or without a door, so the sequence cannot
    // start twice. This comes before isDone is worked out, so even a duration of 0 opens the door.
    if (!std::exchange(doorOpen, true) && door) Run(OpenTheDoor());
    isDone = timer >= duration;
}

void RuneActiveControl::RuneFadeIn(Object& lit) const {
    if (const Ref<Sprite> sprite = lit.Get<Sprite>()) sprite->color.a = Progress(timer, duration);
}

// Input stays off for 2 + 2.5 + 0.5 = 5 seconds. An early exit added between the waits would have
// to turn it on again.
Sequence RuneActiveControl::OpenTheDoor() {
    GameManager::Instance().Player->SetMove(0);
    GameManager::Instance().input->inputAvailable = false;
    co_await Seconds(2);

    if (door) {
        // A MovingBoard starts out stopped, so choosing the direction alone would not move it.
        door->SetStop(false);
        door->SetMove(true);
    }
    AudioManager::Instance().PlayDoorMovingSound(Owner(), 1.2f);
    co_await Seconds(2.5f);

    AudioManager::Instance().PlayDoorStopSound(Owner(), 1.5f);
    co_await Seconds(0.5f);

    GameManager::Instance().input->inputAvailable = true;
}

}  // namespace talvoro
