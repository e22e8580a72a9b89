/*
 * Fades two darkness sprites in step with a row of doors, and keeps them clear once the cat has
 * left the zone. The first door's events reach DoorOpen and DoorClose, which only set a pair of
 * flags. OnTick turns the flags into an alpha goal and moves both sprites towards it. TurnDark
 * calls the same two methods from the edge and also switches `available`, without which the goal
 * stays at 0.
 */
#include "level/gates/dark_zone.h"

#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/motion/path_tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "level/gates/door_close_and_open.h"

namespace talvoro {

void DoorAndLightTrigger::Describe(Schema<DoorAndLightTrigger>& schema) {
    schema.Field("mask", &DoorAndLightTrigger::mask);
    schema.Field("maskIn", &DoorAndLightTrigger::maskIn);
    schema.Field("doors", &DoorAndLightTrigger::doors);
    schema.Field("fadeTime", &DoorAndLightTrigger::fadeTime);
    schema.Field("changeLight", &DoorAndLightTrigger::changeLight);
    schema.Field("changeDark", &DoorAndLightTrigger::changeDark);
    schema.Field("available", &DoorAndLightTrigger::available);
    schema.Action("DoorOpen", &DoorAndLightTrigger::DoorOpen);
    schema.Action("DoorClose", &DoorAndLightTrigger::DoorClose);
}

void DoorAndLightTrigger::OnStart() {
    // Only the first door is listened to, so it sets the rhythm for the whole zone.
    if (doors.empty() || !doors.front()) return;
    DoorCloseAndOpen& first = *doors.front();
    if (first.doPath) fadeTime = first.doPath->duration;
    first.DoorOpenInform.Listen(*this, [this] { DoorOpen(); });
    first.DoorCloseInform.Listen(*this, [this] { DoorClose(); });
}

void DoorAndLightTrigger::OnBodyEnter(Collider& body) {
    // The tag is tested first, so another body can't use up the one start.
    if (!body.HasTag(TagName::Player) || !std::exchange(firstTime, false)) return;
    for (const Ref<DoorCloseAndOpen>& door : doors) {
        if (!door) continue;
        door->startClosing = true;
        // DoorCloseInform fires only for the closings that follow an opening. The first one is
        // asked for here, so its dark has to be set here too.
        changeDark = true;
    }
}

void DoorAndLightTrigger::DoorOpen() {
    changeLight = true;
    changeDark = false;
}

void DoorAndLightTrigger::DoorClose() {
    changeLight = false;
    changeDark = true;
}

void DoorAndLightTrigger::OnTick() {
    // Until one of the flags is set, the sprites keep the alpha they have in the scene.
    if (!changeDark && !changeLight) return;
    // The doors go on after the cat has left, but their dark doesn't follow it.
    const float goal = changeDark && available ? 1 : 0;
    for (const Ref<Object>& object : {mask, maskIn}) {
        const Ref<Sprite> sprite = object ? object->Get<Sprite>() : nullptr;
        if (!sprite) continue;
        sprite->color.a = MoveTowards(sprite->color.a, goal, Progress(Clock::Delta(), fadeTime));
    }
}

void TurnDark::Describe(Schema<TurnDark>& schema) {
    schema.Field("blackScr", &TurnDark::blackScr);
    schema.Field("blackScrIn", &TurnDark::blackScrIn);
    schema.Field("lightTrigger", &TurnDark::lightTrigger).Required();
    schema.Field("verticalJudgement", &TurnDark::verticalJudgement);
    schema.Field("turnDarkRight", &TurnDark::turnDarkRight);
}

void TurnDark::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player) && verticalJudgement) Run(SetAvailable(true));
}

void TurnDark::OnBodyLeave(Collider& body) {
    if (!body.HasTag(TagName::Player) || !lightTrigger) return;
    const GameManager& hub = GameManager::Instance();
    if (verticalJudgement) {
        // In the inner world the cat's height is shifted before it is compared with the edge. With
        // a shift of 50 and an edge at 10, a cat at -38 counts as 12 and is above.
        const float lift = hub.IsOutside ? 0 : hub.ChangeWorldScript->GetChangeDistance();
        if (hub.Player->Position().y + lift > Position().y) {
            Lighten();
        } else {
            Darken();
        }
    } else if (hub.Player->moveProc->faceLeft) {
        if (!turnDarkRight && lightTrigger->available) Lighten();
    } else if (turnDarkRight && !lightTrigger->available) {
        Darken();
    }
}

void TurnDark::Lighten() {
    lightTrigger->DoorOpen();
    // DoorOpen alone would hold only until the doors next close. With `available` false, those
    // closings leave the goal at 0.
    Run(SetAvailable(false));
}

void TurnDark::Darken() {
    lightTrigger->DoorClose();
    lightTrigger->available = true;
}

Sequence TurnDark::SetAvailable(bool available) {
    co_await NextFrame();
    // Tested after the wait, since the trigger may go in that frame and OnBodyEnter doesn't test
    // it at all.
    if (lightTrigger) lightTrigger->available = available;
}

}  // namespace talvoro
