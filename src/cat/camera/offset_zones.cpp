#include "cat/camera/offset_zones.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

CameraController& LevelCamera() {
    return *GameManager::Instance()._cameraController;
}

}  // namespace

void CameraOffSetByTrigger::Describe(Schema<CameraOffSetByTrigger>& schema) {
    schema.Field("TargetOffset", &CameraOffSetByTrigger::TargetOffset);
    schema.Field("triggerVertical", &CameraOffSetByTrigger::triggerVertical);
    schema.Field("alwaysOffset", &CameraOffSetByTrigger::alwaysOffset);
    schema.Action("Init", &CameraOffSetByTrigger::Init);
}

void CameraOffSetByTrigger::OnCreate() {
    GameManager::Instance().CameraFor(*this);
}

void CameraOffSetByTrigger::Init() {
    _camera = LevelCamera();
    _originalOffset = _camera->CameraOffset;
}

void CameraOffSetByTrigger::OnStart() {
    Init();
    _originalTriggerVertical = _camera->LookAheadTriggerVertical;
    originalFollow = _camera->alwaysOffset;
}

bool CameraOffSetByTrigger::InForce() const {
    return _camera && glm::distance(_camera->CameraOffset, TargetOffset) < 1e-5f;
}

void CameraOffSetByTrigger::OnBodyEnter(Collider& body) {
    if (_camera && body.HasTag(TagName::Player))
        _camera->setOffset(TargetOffset, triggerVertical, alwaysOffset);
}

void CameraOffSetByTrigger::OnBodyStay(Collider& body) {
    if (!InForce()) OnBodyEnter(body);
}

void CameraOffSetByTrigger::OnBodyLeave(Collider& body) {
    if (body.HasTag(TagName::Player) && InForce()) {
        _camera->setOffset(_originalOffset, _originalTriggerVertical, originalFollow);
    }
}

void CameraOffsetChange::Describe(Schema<CameraOffsetChange>& schema) {
    schema.Field("NewOffset", &CameraOffsetChange::NewOffset);
    schema.Field("newTriggerVertical", &CameraOffsetChange::newTriggerVertical);
    schema.Field("IsRight", &CameraOffsetChange::IsRight);
    schema.Field("alwaysOffset", &CameraOffsetChange::alwaysOffset);
    schema.Action("Init", &CameraOffsetChange::Init);
}

void CameraOffsetChange::OnCreate() {
    GameManager::Instance().CameraFor(*this);
}

void CameraOffsetChange::Init() {
    _originalOffset = LevelCamera().CameraOffset;
    originalAlwaysOffset = LevelCamera().alwaysOffset;
}

void CameraOffsetChange::OnStart() {
    _originalOffset = LevelCamera().CameraOffset;
    _originalTriggerVertical = LevelCamera().LookAheadTriggerVertical;
}

void CameraOffsetChange::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player))
        Apply(GameManager::Instance().Player->Position().x <= Position().x);
}

void CameraOffsetChange::OnBodyLeave(Collider& body) {
    if (body.HasTag(TagName::Player)) Apply((body.Position().x > Position().x) == IsRight);
}

void CameraOffsetChange::Apply(bool changed) const {
    // The cat also leaves when its scene goes, perhaps after the hub.
    const GameManager* hub = GameManager::Existing();
    if (!hub || !hub->_cameraController) return;
    if (changed) {
        hub->_cameraController->setOffset(NewOffset, newTriggerVertical, alwaysOffset);
    } else {
        hub->_cameraController->setOffset(_originalOffset, _originalTriggerVertical,
                                          originalAlwaysOffset);
    }
}

}  // namespace talvoro
