/*
 * Decides what becomes of a rock that meets a volume on its way: it is made harmless, stopped,
 * held, sunk or removed, or has its children switched. Rocks are known by their tag. The 3D
 * volumes that stop or hold one go through RockBody, which gives nothing for an untagged collider.
 */
#include "level/hazards/rock_receivers.h"

#include "engine/motion/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/layer_name.h"
#include "framework/game/tag_name.h"
#include "level/hazards/death_area.h"

namespace talvoro {
namespace {

constexpr float kSinkDepth = 7;

bool IsRock(const Collider& collider) {
    return collider.HasTag(TagName::Rock);
}

Ref<Body3D> RockBody(const Collider& collider) {
    return IsRock(collider) ? collider.Get<Body3D>() : nullptr;
}

// The solid object is passed apart from the collider, since in 2D it is the parent of the one with
// the kill zone. A missing solid or zone is skipped.
void Defuse(const Collider& rock, Ref<Object> solid) {
    if (solid) solid->layer = Layer(LayerName::Ground);
    if (const Ref<DeathArea> zone = rock.Get<DeathArea>()) zone->Remove();
}

void SetChildActive(const Object& parent, std::string_view path, bool active) {
    if (const Ref<Object> child = parent.Child(path)) child->SetActive(active);
}

}  // namespace

void ChangeRockLayer::OnBodyEnter(Collider& other) {
    if (IsRock(other)) Defuse(other, other.Owner());
}

void ChangeRockLayer2D::OnBodyEnter(Collider& other) {
    if (IsRock(other)) Defuse(other, other.Owner().Parent());
}

void ImpactTrigger::OnShapeEnter(Collider& other) {
    if (IsRock(other)) AudioManager::Instance().PlayFallingRockSound(Owner(), 0, 0.3f, true);
}

void RemoveRock::OnShapeEnter(Collider& other) {
    if (IsRock(other)) other.Owner().Destroy();
}

void StoneStopMove::OnBodyEnter(Collider& other) {
    if (const Ref<Body3D> rock = RockBody(other)) rock->isKinematic = true;
}

void RockTriggerOn::OnBodyEnter(Collider& other) {
    if (!IsRock(other)) return;
    SetChildActive(other.Owner(), "StoneTrailCarrier/Trigger", true);
    SetChildActive(other.Owner(), "StoneTrailCarrier/Trigger2", true);
    SetChildActive(other.Owner(), "Collider", false);
}

void RockStop::Describe(Schema<RockStop>& schema) {
    schema.Field("needNoSpeed", &RockStop::needNoSpeed);
    schema.Field("cube", &RockStop::cube);
}

void RockStop::OnStart() {
    if (cube) cube->SetActive(false);
}

void RockStop::OnBodyEnter(Collider& other) {
    if (const Ref<Body3D> rock = RockBody(other); rock && !needNoSpeed) Hold(*rock);
}

// With needNoSpeed set, entry holds nothing, and the rock is taken here once its velocity is
// exactly zero. Otherwise entry has already set frozen.
void RockStop::OnBodyStay(Collider& other) {
    if (frozen) return;
    if (const Ref<Body3D> rock = RockBody(other); rock && rock->Velocity() == Vec2{}) Hold(*rock);
}

void RockStop::Hold(RigidBody& rock) {
    rock.frozen = true;
    frozen = true;
    if (cube) cube->SetActive(true);
}

void RockSink::Describe(Schema<RockSink>& schema) {
    schema.Field("sinkTime", &RockSink::sinkTime);
    schema.Field("desImmediatly", &RockSink::desImmediatly);
}

void RockSink::Swallow(Collider& other) {
    targetPos = other.Position() - Vec3{0, kSinkDepth, 0};
    if (!IsRock(other)) return;
    if (desImmediatly) {
        other.Owner().Destroy();
        return;
    }
    // The body is made kinematic first so that gravity doesn't fight the tween. A rock at height 2
    // goes down to -5, and the delayed Destroy uses the same sinkTime, so the rock goes as its
    // movement ends.
    if (const Ref<RigidBody> body = other.Body()) body->isKinematic = true;
    MoveTo(other.Owner(), targetPos, sinkTime).Ease(Ease::InOutQuad);
    other.Owner().Destroy(sinkTime);
}

void RockDestruction::OnContactBegin(const Contact& contact) {
    if (contact.other.GetFamily() == Family::Deep) Swallow(contact.other);
}

}  // namespace talvoro
