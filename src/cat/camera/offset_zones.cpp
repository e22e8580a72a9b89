/*
 * Changes the camera's offset, dead band and alwaysOffset flag when the player touches a trigger
 * volume. A CameraOffSetByTrigger applies its values while the player is inside and restores the
 * remembered ones on leaving. A CameraOffsetChange chooses between two sets by the side on which
 * the player leaves. Both remember the camera's values from OnStart, and Init takes the offset
 * afresh.
 */
#include "cat/camera/offset_zones.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void CameraOffSetByTrigger::Describe(Schema<CameraOffSetByTrigger>& schema) {
    schema.Field("TargetOffset", &CameraOffSetByTrigger::TargetOffset);
    schema.Field("triggerVertical", &CameraOffSetByTrigger::triggerVertical);
    schema.Field("alwaysOffset", &CameraOffSetByTrigger::alwaysOffset);
    schema.Action("Init", &CameraOffSetByTrigger::Init);
}

void CameraOffSetByTrigger::OnCreate() {
    _camera = GameManager::Instance().CameraFor(*this);
}

void CameraOffSetByTrigger::Init() {
    _originalOffset = _camera->CameraOffset;
}

void CameraOffSetByTrigger::OnStart() {
    Init();
    _originalTriggerVertical = _camera->LookAheadTriggerVertical;
    originalFollow = _camera->alwaysOffset;
}

// Compares with a small tolerance, as the offsets are floats. It is also false without a camera,
// which lets OnBodyLeave use the camera after this one test.
bool CameraOffSetByTrigger::InForce() const {
    return _camera && glm::distance(_camera->CameraOffset, TargetOffset) < 1e-5f;
}

void CameraOffSetByTrigger::OnBodyEnter(Collider& body) {
    if (_camera && body.HasTag(TagName::Player))
        _camera->setOffset(TargetOffset, triggerVertical, alwaysOffset);
}

void CameraOffSetByTrigger::OnBodyStay(Collider& body) {
    // Applies the offset again if something else, such as an overlapping zone, has changed it
    // meanwhile. OnBodyEnter does the checks for the tag and the camera.
    if (!InForce()) OnBodyEnter(body);
}

void CameraOffSetByTrigger::OnBodyLeave(Collider& body) {
    // If another zone's offset has taken over, leaving this one must not undo it.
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
    _camera = GameManager::Instance().CameraFor(*this);
}

void CameraOffsetChange::Init() {
    if (!_camera) return;
    _originalOffset = _camera->CameraOffset;
    originalAlwaysOffset = _camera->alwaysOffset;
}

void CameraOffsetChange::OnStart() {
    _originalOffset = _camera->CameraOffset;
    _originalTriggerVertical = _camera->LookAheadTriggerVertical;
}

void CameraOffsetChange::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player))
        Apply(GameManager::Instance().Player->Position().x <= Position().x);
}

void CameraOffsetChange::OnBodyLeave(Collider& body) {
    // With the gate at x 10 and IsRight set, leaving at 12 gives the new offset and at 8 the
    // original one; without IsRight it is the reverse. Exactly 10 counts as left.
    if (body.HasTag(TagName::Player)) Apply((body.Position().x > Position().x) == IsRight);
}

void CameraOffsetChange::Apply(bool changed) const {
    // The cat also leaves when its scene goes, perhaps after the camera.
    if (!_camera) return;
    if (changed) {
        _camera->setOffset(NewOffset, newTriggerVertical, alwaysOffset);
    } else {
        _camera->setOffset(_originalOffset, _originalTriggerVertical, originalAlwaysOffset);
    }
}

}  // namespace talvoro
