/*
 * Decides when the camera shakes for a rock and when a tremor's effects show. InViewTrigger writes
 * hasShowed on its CameraShake each tick, and the shaker reacts to a rock only while that flag is
 * set. ShakeCameraInCollider works apart from these two: it switches its effect objects on as the
 * cat enters, and goes through Calm when the cat leaves or respawns.
 */
#include "cat/camera/shakers.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/renderer_extensions.h"
#include "engine/motion/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("Effect", &CameraShake::Effect);
    schema.Field("hasShowed", &CameraShake::hasShowed);
}

void CameraShake::OnCreate() {
    _camera = GameManager::Instance().CameraFor(*this);
}

void CameraShake::OnBodyEnter(Collider& body) {
    if (!hasShowed || !body.HasTag(TagName::Rock) || !_camera) return;
    _camera->Shake({0.5f, 3, 0.5f}, 0.3f, 0.7f, 1, 0, false);
    for (const Ref<Particles>& particles : Effect) {
        if (particles) particles->Play();
    }
}

// Contacts share the tag and visibility checks of OnBodyEnter.
void CameraShake::OnContactBegin(const Contact& contact) {
    OnBodyEnter(contact.other);
}

void InViewTrigger::Describe(Schema<InViewTrigger>& schema) {
    schema.Field("cameraShake", &InViewTrigger::cameraShake).Required();
}

void InViewTrigger::OnStart() {
    // The parent is looked up once, so a later change of parent goes unnoticed.
    if (const Ref<Object> parent = Owner().Parent()) _renderer = parent->Get<Renderer>();
}

void InViewTrigger::OnTick() {
    if (!cameraShake) return;
    const Ref<Camera> camera = Camera::Main();
    // A missing renderer or main camera counts as off screen, which keeps the shaker quiet.
    cameraShake->hasShowed =
        _renderer && camera && RendererExtensions::IsVisibleFrom(*_renderer, *camera);
}

void ShakeCameraInCollider::Describe(Schema<ShakeCameraInCollider>& schema) {
    schema.Field("shakeEffect", &ShakeCameraInCollider::shakeEffect);
    schema.Field("shakeEffect_in", &ShakeCameraInCollider::shakeEffect_in);
}

void ShakeCameraInCollider::OnStart() {
    GameManager::Instance().AddRoleListener(this);
    Show(false);
}

void ShakeCameraInCollider::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) Show(true);
}

void ShakeCameraInCollider::OnBodyLeave(Collider& body) {
    if (body.HasTag(TagName::Player)) Calm();
}

void ShakeCameraInCollider::Show(bool shown) const {
    for (const Ref<Object>& effect : {shakeEffect, shakeEffect_in}) {
        if (effect) effect->SetActive(shown);
    }
}

void ShakeCameraInCollider::Calm() const {
    const GameManager* hub = GameManager::Existing();
    // The hub or its controller may be absent; the effects are hidden all the same.
    if (hub && hub->_cameraController) hub->_cameraController->alwaysShake = false;
    Show(false);
}

}  // namespace talvoro
