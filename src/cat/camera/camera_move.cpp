/*
 * Exposes the free camera's tuning values to the scene's schema and, on start, keeps a reference
 * to the level's camera controller as the game manager holds it then.
 */
#include "cat/camera/camera_move.h"

#include "cat/camera/camera_limit.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void CameraMove::Describe(Schema<CameraMove>& schema) {
    schema.Field("cameraLimitX", &CameraMove::cameraLimitX);
    schema.Field("originMoveSpeedX", &CameraMove::originMoveSpeedX);
    schema.Field("camLimitOutside", &CameraMove::camLimitOutside);
    schema.Field("areaIndex", &CameraMove::areaIndex);
}

void CameraMove::OnStart() {
    cameraCtrl = GameManager::Instance()._cameraController;
}

}  // namespace talvoro
