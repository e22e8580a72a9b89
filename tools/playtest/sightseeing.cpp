/*
 * Opens a level, lets its opening run, then switches off the cat, the camera's controller and the
 * canvases, so that the camera stays where it is put. Each later move carries camera and cat
 * together, then runs game frames through StepUntil while the streamer catches up. The picture can
 * be taken as soon as Look returns.
 */
#include "sightseeing.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/game/change_world.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

constexpr float kLongestOpening = 120;  // seconds
constexpr float kFadeTime = 4;
constexpr float kSettleTime = 1.5f;  // for the streamer, and for what follows the camera softly

}  // namespace

Sightseeing::Sightseeing(Playthrough& play, const std::string& scene, int checkpoint)
    : play_(play) {
    play.BeginIn(scene, checkpoint);
    const Ref<GameManager> hub = GameManager::Existing();
    if (!hub || !hub->Player || !hub->ChangeWorldScript) throw PlayFailure("that is no level");
    // Has to come before inputAvailable is cleared below, as the wait watches that same flag.
    StepUntil(kFadeTime, [] { return GameManager::Instance().input->inputAvailable; });

    hub->playerIsDead = true;  // so that nothing can kill it
    hub->input->inputAvailable = false;
    hub->Player->Owner().SetActive(false);
    hub->_cameraController->SetEnabled(false);
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        canvas->SetEnabled(false);
    }
}

void Sightseeing::Zoom(float zoom) {
    float& angle = Camera::Main()->fieldOfView;
    // The visible extent grows with the tangent of the half angle, so 60 degrees at zoom 2 becomes
    // about 98, not 120. Repeated calls multiply.
    angle = 2 * Degrees(std::atan(zoom * std::tan(Radians(angle / 2))));
}

// The cat comes along unseen, because the streamer and the level's moving parts go by its place.
void Sightseeing::Look(Vec2 at, bool outside) {
    GameManager& hub = GameManager::Instance();
    if (hub.IsOutside != outside) hub.ChangeWorldScript->SwitchWorld();
    // The inside world lies this far below the outside one.
    if (!outside) at.y -= hub.ChangeWorldScript->GetChangeDistance();
    hub.Player->SetPosition({at, hub.Player->Position().z});
    hub._cameraController->SetPosition({at, hub._cameraController->Position().z});
    StepUntil(kSettleTime, [] {
        return !DynamicLoading::IsLoadingEnabled() || DynamicLoading::IsLoadingDone();
    });
}

void Sightseeing::StepUntil(float atLeast, bool (*done)()) {
    for (int frame = 0; frame < play_.FramesIn(kLongestOpening); ++frame) {
        // The minimum time runs even if done() holds at once.
        if (frame >= play_.FramesIn(atLeast) && done()) return;
        play_.Step();
    }
}

}  // namespace talvoro
