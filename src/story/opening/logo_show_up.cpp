#include "story/opening/logo_show_up.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/smooth_damp.h"
#include "cat/controller/player_control.h"
#include "engine/device/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

// The camera's depths, in the order in which it passes them.
constexpr float kCloseZ = -30;
constexpr float kGetUpZ = -38.6f;
constexpr float kGlideEndZ = -39.77f;
constexpr float kHandOverZ = -40;
constexpr float kDriftGoalZ = -42.5f;

void AllowInput(bool allowed) {
    const GameManager& hub = GameManager::Instance();
    if (hub.Player && hub.input) hub.input->inputAvailable = allowed;
}

}  // namespace

void LogoShowUp::Describe(Schema<LogoShowUp>& schema) {
    schema.Field("CameraSpeed", &LogoShowUp::CameraSpeed);
    schema.Action("PullBack", &LogoShowUp::PullBack);
}

void LogoShowUp::OnCreate() {
    _cameraController = FindFirst<CameraController>();
    isActive = static_cast<bool>(_cameraController);
    if (!isActive) return;
    _cameraController->CanChangeZ = true;
    _cameraController->FollowsPlayer = false;
    _camera = _cameraController->Owner();
}

void LogoShowUp::OnStart() {
    if (!isActive) return;
    AllowInput(false);
    SetDepth(kCloseZ);
}

void LogoShowUp::PullBack() {
    if (!isActive || std::exchange(isTouch, true)) return;
    const Ref<PlayerControl> cat = GameManager::Instance().Player;
    const Vec3 aim = cat ? cat->Position() + Vec3(0, 3, 0) : _camera->Position();
    MoveTo(_camera, {aim.x, aim.y, kGlideEndZ}, 4).Ease(Ease::OutQuad);
}

void LogoShowUp::OnTick() {
    if (!isActive) return;
    if (!isTouch) {
        if (Input::AnyPressed()) PullBack();
        return;
    }

    // The drift goes on from where the glide has put the camera, or it would jump at its end.
    float velocity = 0;
    SetDepth(SmoothDamp(_camera->Position().z, kDriftGoalZ, velocity, CameraSpeed, Clock::Delta()));
    if (_z <= kGetUpZ && !std::exchange(isUp, true)) {
        if (const Ref<Animator> cat = GameManager::Instance()._animator) cat->SetTrigger("getUp");
    }
    if (_z <= kHandOverZ) HandOver();
}

// The checkpoint hands out input a little after a spawn; it is taken back before anything reads it.
void LogoShowUp::OnLateTick() {
    if (isActive) AllowInput(false);
}

void LogoShowUp::SetDepth(float z) {
    _z = z;
    _camera->SetPosition({Vec2(_camera->Position()), z});
}

void LogoShowUp::HandOver() {
    _cameraController->FollowsPlayer = true;
    _cameraController->CanChangeZ = false;
    AllowInput(true);
    isActive = false;
    Owner().SetActive(false);
}

}  // namespace talvoro
