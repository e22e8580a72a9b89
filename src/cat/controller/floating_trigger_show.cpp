/*
 * Plays an area's introduction once. The player's first touch marks this trigger and its partner
 * as played, opens show time and starts a timed sequence that closes it through Finish. A death or
 * a disable in between goes through BreakOff instead. The static inShow tells others that a show
 * is on, while showing tells this trigger that it is its own.
 */
#include "cat/controller/floating_trigger_show.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/game_show_controller.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void FloatingTriggerShow::Describe(Schema<FloatingTriggerShow>& schema) {
    schema.Field("actived", &FloatingTriggerShow::actived);
    schema.Field("otherTrigger", &FloatingTriggerShow::otherTrigger);
    schema.Field("outSide", &FloatingTriggerShow::outSide);
}

void FloatingTriggerShow::OnStart() {
    show = Get<GameShowController>();
    GameManager::Instance().AddRoleListener(this);
}

void FloatingTriggerShow::OnBodyEnter(Collider& body) {
    if (actived || !body.HasTag(TagName::Player)) return;
    GameManager& hub = GameManager::Instance();
    if (hub.CurCheckPoint) hub.CurCheckPoint->NeedResetLevel = false;
    actived = inShow = showing = true;
    if (otherTrigger) otherTrigger->actived = true;
    hub.ShowTimeStart(true);
    if (show) show->show();
    Run(outSide ? ShowBeginOut() : ShowBeginIn());
}

Sequence FloatingTriggerShow::ShowBeginOut() {
    co_await Seconds(2.2f);
    // The waits add up: the world changes after 2.2 s and the show ends after 5.7 s.
    GameManager::Instance().ChangeWorldScript->SwitchWorld();
    co_await Seconds(3.5f);
    Finish();
}

Sequence FloatingTriggerShow::ShowBeginIn() {
    co_await Seconds(4.5f);
    Finish();
}

void FloatingTriggerShow::Finish() {
    inShow = showing = false;
    GameManager::Instance().ShowTimeEnd(true);
}

void FloatingTriggerShow::PlayerDead() {
    // Tested before BreakOff, which clears the flag, so that a death outside the show does not ask
    // for a level reset.
    if (!showing) return;
    BreakOff();
    if (const Ref<CheckPoint> point = GameManager::Instance().CurCheckPoint) {
        point->NeedResetLevel = true;
    }
}

void FloatingTriggerShow::BreakOff() {
    // A disable also comes when no show is running; going on would clear inShow for another area
    // and cut off its camera tour.
    if (!showing) return;
    inShow = showing = false;
    // Otherwise the waiting sequence would still switch the world or call Finish later.
    StopSequences();
    const GameManager* hub = GameManager::Existing();
    if (!hub || !hub->_cameraController) return;
    // An empty tour takes the place of ours, and ends show time at once.
    KillTweens(hub->_cameraController->Owner());
    hub->_cameraController->show({}, {}, {});
}

}  // namespace talvoro
