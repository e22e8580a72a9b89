/*
 * While the cat rests on the ground, two small boxes, one at each end of its body, feel for ground
 * every frame. If just one of them finds some, the cat moves toward that side at a steady speed
 * until both or neither do. It reads the contacts and speeds that the other steps keep on the
 * cat's root.
 */
#include "cat/controller/position_adjust.h"

#include "cat/controller/cat.h"
#include "engine/physics/queries.h"
#include "engine/scene/schema.h"
#include "framework/game/layer_name.h"

namespace talvoro {

void PositionAdjust::Describe(Schema<PositionAdjust>& schema) {
    schema.Field("size", &PositionAdjust::size);
    schema.Field("speed", &PositionAdjust::speed);
}

void PositionAdjust::OnStart() {
    role = Get<PlayerControl>();
    body = Owner().Child("body");
    boxLeft = Object::Create("boxLeft");
    boxRight = Object::Create("boxRight");
    boxLeft->SetLocalScale(size);
    boxRight->SetLocalScale(size);
}

void PositionAdjust::OnDestroy() {
    if (boxLeft) boxLeft->Destroy();
    if (boxRight) boxRight->Destroy();
}

void PositionAdjust::OnTick() {
    if (!IsAtRest()) return;
    const bool isHitL = FindsGround(*boxLeft, -1);
    const bool isHitR = FindsGround(*boxRight, 1);
    // Ground on the left alone gives a negative shift: at speed 1, a frame of 0.02 seconds moves
    // the cat 0.02 to the left.
    if (isHitL != isHitR) Owner().Translate({(isHitL ? -speed : speed) * role->deltaTime, 0, 0});
}

bool PositionAdjust::IsAtRest() const {
    const GroundDetect& ground = *role->groundDct;
    const MoveProcess& move = *role->moveProc;
    // On steep ground with the downhill foot hanging, only the uphill box might touch, and the
    // nudge would drag the cat back up the slope.
    const bool downhillFootHangs = (ground.footVector.y < 0 && !ground.isHitRight) ||
                                   (ground.footVector.y > 0 && !ground.isHitLeft);
    return role->state == RoleState::Grounded && move.horizontalInputSpeed == 0 &&
           move.lastFrameSpeedVector == Vec3{} &&
           !(downhillFootHangs && ground.slope > role->maxFrictionSlope);
}

bool PositionAdjust::FindsGround(Object& box, float side) const {
    static const LayerMask kGround = LayerMask::Of({LayerName::Ground});
    box.SetPosition(body->ToWorld(body->LocalPosition() + Vec3(0.5f * side, -0.4f, 0)));
    // The ground that the cat stands on is flat; a scene may also give it a volume.
    const CastHit flat = CastBox(Vec2(box.Position()), Vec2(size), 0, {}, 0, kGround);
    return flat || OverlapBox(box.Position(), size / 2.0f, kGround, Triggers::Skip);
}

}  // namespace talvoro
