/*
 * Carries the cat to a partner door and drives the glow of this one. OnBodyEnter hands the cat to
 * TakeCat, which hides it, moves it and starts beginJump. That sequence waits for the camera,
 * shows the cat again and throws it out. The partner's ignore list stops it from sending the cat
 * straight back, and the entry goes when the body leaves the partner.
 */
#include "level/gates/transfer_door.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/jump_process.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/game_object_pool.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

// Shared by the camera's trip and the wait in beginJump, so the cat comes out as the camera
// arrives.
constexpr float kTransitSeconds = 0.7f;
constexpr float kSoundVolume = 0.25f;

}  // namespace

void TransferDoor::Describe(Schema<TransferDoor>& schema) {
    schema.Field("Destination", &TransferDoor::Destination);
    schema.Field("faceRight", &TransferDoor::faceRight);
    schema.Field("_fxDoor", &TransferDoor::_fxDoor);
    schema.Field("_catNearDetecter", &TransferDoor::_catNearDetecter);
    schema.Field("fxTime", &TransferDoor::fxTime);
    schema.Field("fxSpeed", &TransferDoor::fxSpeed);
}

void TransferDoor::OnStart() {
    ManagedBehaviour::OnStart();
    role = GameManager::Instance().Player;
    if (_fxDoor) _fxmat = _fxDoor->OwnMaterial();
    // Read once, so the near zone stays where it was at the start.
    if (_catNearDetecter) _catNearDetecterBounds = _catNearDetecter->WorldBounds();
}

void TransferDoor::AutoUpdate() {
    // While a body that has just arrived is still in the door, the glow holds its level.
    if (!_ignoreList.empty() || !_fxmat) return;
    const Rect nearZone{Vec2(_catNearDetecterBounds.min), Vec2(_catNearDetecterBounds.max)};
    const float goal = nearZone.Contains(Vec2(role->Position())) ? fxTime : 0;
    // `_time` runs between 0 and fxTime and is used as the blend itself. With both settings at 1,
    // the glow takes a second to go from 0 to 1.
    _time = MoveTowards(_time, goal, fxSpeed * Clock::Delta());
    matFloatUpdater(*_fxmat, "_fxTime", 0, 1, _time);
}

void TransferDoor::matFloatUpdater(Material& mat, std::string_view matProperty, float fxTimeBegin,
                                   float fxTimeEnd, float timeflow) {
    mat.SetFloat(matProperty, Lerp(fxTimeBegin, fxTimeEnd, timeflow));
}

void TransferDoor::AddToIgnoreList(Ref<Object> objectToIgnore) {
    if (std::ranges::count(_ignoreList, objectToIgnore) == 0) _ignoreList.push_back(objectToIgnore);
}

void TransferDoor::Splash() {
    GameObjectPool::Instance().PlayDisappearEffect(Position());
}

void TransferDoor::OnBodyEnter(Collider& body) {
    const Ref<Object> traveller = body.Owner();
    if (!Destination || std::ranges::count(_ignoreList, traveller) > 0) return;
    if (body.HasTag(TagName::Player)) TakeCat(body.Position().z);
    AudioManager::Instance().PlayTransSound(Owner(), 0, kSoundVolume);
    // This must be done before beginJump makes the cat active inside the partner, or the partner
    // would take it back.
    Destination->AddToIgnoreList(traveller);
    Splash();
}

void TransferDoor::OnBodyLeave(Collider& body) {
    std::erase(_ignoreList, Ref<Object>(body.Owner()));
}

void TransferDoor::TakeCat(float z) {
    GameManager& hub = GameManager::Instance();
    // Both this and the input lock are undone in beginJump, so the sequence has to run to its end.
    hub.playerIsBusy = true;
    hub.input->inputAvailable = false;
    // The partner gives x and y, the body keeps its own depth. A partner at (10, 4, 2) and a body
    // at z -1 give (10, 4, -1).
    const Vec3 endPos(Vec2(Destination->Position()), z);
    role->Owner().SetActive(false);
    hub._cameraController->moveCameraByTime(endPos, kTransitSeconds);
    role->SetPosition(endPos);
    role->animator->transferDoorJump = true;
    hub._cameraController->resetCamera();
    // Otherwise the cat would stay tied to whatever carried it at the entrance.
    role->Owner().SetParent(nullptr);
    Run(beginJump());
}

Sequence TransferDoor::beginJump() {
    co_await Seconds(kTransitSeconds);
    role->Owner().SetActive(true);
    // The partner may have gone during the wait.
    if (Destination) Destination->Splash();
    AudioManager::Instance().PlayTransSound(Owner(), 1, kSoundVolume);
    GameManager::Instance().input->inputAvailable = true;
    ThrowCatOut();
    GameManager::Instance().playerIsBusy = false;
}

void TransferDoor::ThrowCatOut() {
    GameManager::Instance()._animator->Play("JumpStart_tree");
    role->jumpProc->ForceJump(role->jumpProc->jumpSpeed, 2, false);
    MoveProcess& move = *role->moveProc;
    // The side comes from the door the cat went into, not from the one it leaves. It turns only if
    // it faces the other way, and the push below goes to the same side.
    if (faceRight && move.faceLeft) move.TurnRight();
    if (!faceRight && !move.faceLeft) move.TurnLeft();
    role->SetExternalMove(faceRight ? 0.5f : -0.5f);
}

}  // namespace talvoro
