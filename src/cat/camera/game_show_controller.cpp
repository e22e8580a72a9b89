/*
 * Gathers the points of a camera tour from the scene and hands them to the level's camera
 * controller with their times and holds. The positions are read once, in OnStart, so a tour must
 * not be asked for earlier, and points that move later are not followed.
 */
#include "cat/camera/game_show_controller.h"

#include "cat/camera/camera_controller.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void GameShowController::Describe(Schema<GameShowController>& schema) {
    schema.Field("posList", &GameShowController::posList);
    schema.Field("times", &GameShowController::times);
    schema.Field("zValue", &GameShowController::zValue);
    schema.Field("zTime", &GameShowController::zTime);
    schema.Field("delayTimes", &GameShowController::delayTimes);
    schema.Action("show", &GameShowController::show);
    schema.Action("showMoveBy", &GameShowController::showMoveBy);
    schema.Action("cameraOffSetZByTime", &GameShowController::cameraOffSetZByTime);
}

void GameShowController::OnCreate() {
    _camera = GameManager::Instance().CameraFor(*this);
}

void GameShowController::OnStart() {
    if (const Ref<Object> points = Owner().Child("points"); points && posList.empty()) {
        posList = points->Children();
    }
    for (const Ref<Object>& point : posList) {
        // Empty entries are dropped, so times and delayTimes must match the points that remain;
        // the controller discards a tour whose counts differ.
        if (point) pos.push_back(point->Position());
    }
}

void GameShowController::show() {
    // Tests and sets the flag in one step. showMoveBy shares it, so whichever of the two is called
    // first is the only one to play.
    if (std::exchange(isShow, true)) return;
    _camera->show(pos, times, delayTimes);
}

void GameShowController::showMoveBy() {
    if (std::exchange(isShow, true)) return;
    _camera->showBy(pos, times, delayTimes);
}

void GameShowController::cameraOffSetZByTime() {
    // The controller stops following the player even for an empty dolly, so one without distance
    // or time isn't passed on.
    if (zValue == 0 || zTime <= 0) return;
    _camera->cameraOffSetZByTime(zValue, zTime);
}

}  // namespace talvoro
