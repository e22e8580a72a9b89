/*
 * Carries the cat while it overlaps a volume on the layer Floating. Each tick first looks for such
 * a volume, whose FloatingConfig adds a record to gameObjs, and then steers each record, cuts its
 * move short at the ground and applies it. Records whose count has run out go at the end of the
 * tick, and the cat then gets its falling values back. OnStart must find the player first, or
 * ticks do nothing.
 */
#include "cat/controller/floating_base.h"

#include "cat/controller/cat.h"
#include "cat/controller/floating_zones.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/layer_name.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

// Negative when `to` lies anticlockwise of `from`.
float VectorAngle(Vec2 from, Vec2 to) {
    const float angle = AngleBetween(from, to);
    return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

}  // namespace

void FloatingBase::Describe(Schema<FloatingBase>& schema) {
    schema.Field("floatingAvailable", &FloatingBase::floatingAvailable);
}

void FloatingBase::OnStart() {
    GameManager& hub = GameManager::Instance();
    Player = hub.Player;
    if (!Player) return;
    hub.AddRoleListener(this);
    GroundLayer = LayerMask::Of({LayerName::Platform, LayerName::Ground});
    StopLayer = LayerMask::Of({LayerName::FloatingStop});
    FloatingLayer = LayerMask::Of({LayerName::Floating});
    ColliderSize = Player->Owner().Child("body/collider")->Get<BoxVolume>();
    // Halved because OverlapBox is given half sizes.
    catColliderSize = ColliderSize->size * ColliderSize->Owner().LocalScale() / 2.0f;
}

FloatingData* FloatingBase::Find(Ref<Object> t) {
    const auto found = std::ranges::find(gameObjs, t, &FloatingData::_transform);
    return found == gameObjs.end() ? nullptr : &*found;
}

void FloatingBase::Add(const FloatingData& data) {
    // A body that is already known keeps the settings of its first zone; only the count goes up.
    if (FloatingData* known = Find(data._transform)) {
        ++known->num;
    } else {
        gameObjs.push_back(data);
    }
}

void FloatingBase::Delete(Ref<Object> t) {
    // The record itself stays until the end of OnTick, so a cat that has just left is still moved
    // once more by the loop. A body without a record is ignored.
    if (FloatingData* data = Find(t)) --data->num;
}

void FloatingBase::SetStop(bool b, Ref<Object> t) {
    if (FloatingData* data = Find(t)) data->stop = b;
}

void FloatingBase::PlayerDead() {
    Delete(Player->Owner());
}

void FloatingBase::OnTick() {
    const GameManager& hub = GameManager::Instance();
    if (!floatingAvailable || !Player || hub.playerIsDead) return;
    // This may add to gameObjs, which can move the vector's storage, so it must come before the
    // loop that holds references into it.
    CheckCatFloating();
    const float dt = Clock::Delta();
    for (FloatingData& data : gameObjs) {
        if (!data._transform || hub.IsOutside) continue;
        UpdateInput(dt, data);
        UpdateVelocity(dt, data);
        // The vertical check comes first because the horizontal one reads VerticalHit to tell a
        // slope from a wall.
        CheckVertical(data);
        CheckHorizontal(dt, data);
        Movement(data);
    }
    // The count can fall below zero: a death takes one, and if the cat is then found outside the
    // volume, that takes another before the record is erased.
    if (std::erase_if(gameObjs, [](const FloatingData& data) { return data.num <= 0; }) > 0) {
        EndFloating();
    }
    nums = static_cast<int>(gameObjs.size());
}

void FloatingBase::CheckCatFloating() {
    // Only a change is acted on: a cat that floats and still overlaps a volume, or does neither,
    // is left as it is.
    const Ref<Collider> hit = OverlapBox(Player->Position(), catColliderSize, FloatingLayer);
    if (!hit && Player->isFloating) {
        SetFloating(false);
        Delete(Player->Owner());
    } else if (hit && !Player->isFloating) {
        if (const Ref<FloatingConfig> config = hit->Get<FloatingConfig>()) {
            config->EnterFloating(*ColliderSize);
            SetFloating(true);
        }
    }
}

void FloatingBase::SetFloating(bool floating) {
    // Falling is set on entry and on exit alike. After an exit it is the state in which
    // FallProcess moves the cat down.
    Player->state = RoleState::Falling;
    Player->isFloating = floating;
    GameManager::Instance().input->noGravity = floating;
}

void FloatingBase::EndFloating() {
    Player->isFloating = false;
    // Speeds from before the float must not come back, so the jump and walk speeds are cleared and
    // the fall starts from its own setting. One jump is left for getting out of the air.
    Player->jumpProc->jumpInstantSpeed = 0;
    Player->jumpProc->remainJumpTimes = 1;
    Player->fallProc->fallSpeed = Player->fallProc->fallSpeedFromFloating;
    Player->moveProc->lastFrameSpeedVector = {};
}

void FloatingBase::UpdateInput(float dt, FloatingData& data) {
    const GameInput& input = *GameManager::Instance().input->catInput;
    MoveProcess& move = *Player->moveProc;
    const Vec3 steering(move.horizontalInputSpeed * data._horizontalSpeed,
                        input.UpDown.Value * data._verticalSpeed, 0);
    // This half is replaced every frame, while the other part creeps towards full steering and
    // lags behind the key. With a speed of 4 and the key held, 2 acts at once and up to 4 builds
    // up.
    data.velocity = steering * 0.5f;
    data.AccelerationSpeed = Lerp(data.AccelerationSpeed, steering, data.acceleration * dt);
    if (move.horizontalInputSpeed > 0) move.TurnRight();
    if (move.horizontalInputSpeed < 0) move.TurnLeft();
    Player->animator->VerticalInput = input.Move.Value != 0;
}

void FloatingBase::UpdateVelocity(float dt, FloatingData& data) {
    // With an acceleration of 0 neither the drift nor the built-up steering ever leaves zero.
    data.force = Lerp(data.force, data.maxForce, data.acceleration * dt);
    data.deltaMove = data.Speed() * dt;
}

void FloatingBase::CheckVertical(FloatingData& data) const {
    constexpr float kLeastReach = 0.15f;
    // Cleared before any return, so that CheckHorizontal never acts on a hit from an earlier tick.
    data.VerticalHit = false;
    if (data.Speed().y == 0) return;
    const float way = Sign(data.Speed().y);
    const Vec2 middle(data._transform->Position() + data.center);
    const float reach = std::max(std::abs(data.deltaMove.y), kLeastReach) + data.halfBoundY;
    float gap = kInfinity;
    // The rays start at mid-height under both edges and the middle, and the nearest hit counts, so
    // a ledge under one side is enough.
    for (const float x : {-data.halfBoundX, 0.0f, data.halfBoundX}) {
        const CastHit hit = CastRay(middle + Vec2(x, 0), {0, way}, reach, GroundLayer);
        // A box that is already in the surface gets a negative gap, which becomes a push back out:
        // with a half height of 0.5, a floor hit at 0.45 gives -0.05 and lifts it by 0.05.
        if (hit) gap = std::min(gap, hit.distance - data.halfBoundY);
    }
    if (gap == kInfinity) return;

    // It rises until it touches, but settles at once on a floor that is near.
    data.deltaMove.y = way > 0 ? std::min(data.deltaMove.y, gap) : -gap;
    // Steering away from the surface is kept, or the drift would pin the cat to a ceiling.
    if (data.AccelerationSpeed.y * way > 0) data.AccelerationSpeed.y = 0;
    data.VerticalHit = true;
}

void FloatingBase::CheckHorizontal(float dt, FloatingData& data) const {
    constexpr float kLeastSlant = 10;
    if (data.Speed().x == 0) return;
    const float way = Sign(data.Speed().x);
    const Vec2 root(data._transform->Position());
    const float step = std::abs(data.deltaMove.x);
    const float reach = step < 1 ? 1 : step + data.halfBoundX;
    // The outer rays run a little inside the top and bottom, so that the surface the box rests
    // against is not taken for a wall.
    const float edge = data.halfBoundY - 0.1f;
    for (const float y : {edge, 0.0f, -edge}) {
        const CastHit hit =
            CastRay(root + Vec2(data.center) + Vec2(0, y), {way, 0}, reach, GroundLayer);
        if (!hit) continue;
        const float angle = VectorAngle({way, 0}, Vec2(hit.collider->Owner().Right()));
        // An unturned surface counts as a wall both ways: its angle is 0 going right, and 180 -
        // 180 = 0 going left. A slide also needs a vertical hit in this tick.
        data.isBevel = data.VerticalHit && (way < 0 ? 180 - angle : angle) > kLeastSlant;
        if (!data.isBevel) {
            data.deltaMove.x = 0;
            // The remaining rays are still cast, and a later hit can replace what this one
            // decided.
            continue;
        }
        // The normal turned a quarter counterclockwise when moving right, clockwise when left.
        const Vec2 along = Vec2(-hit.normal.y, hit.normal.x) * way;
        // The slide replaces both parts of the move, including the height that CheckVertical set,
        // and keeps the horizontal pace: 3 per second for 0.02 s gives 0.06 along the slope.
        // Ground within 1 along that way stops the cat altogether.
        const bool blocked = static_cast<bool>(CastRay(root, along, 1, GroundLayer));
        data.deltaMove = blocked ? Vec3{} : Vec3(along, 0) * dt * std::abs(data.Speed().x);
    }
}

bool FloatingBase::CheckCatStop() const {
    const Vec3 halfSize = ColliderSize->WorldBounds().Size() / 2.0f;
    return static_cast<bool>(OverlapBox(Player->Position(), halfSize, StopLayer));
}

void FloatingBase::Movement(FloatingData& data) const {
    data.stop = CheckCatStop();
    // On a slope the height is not held, since a slide without its vertical part would run into
    // the surface.
    if (data.stop && !data.isBevel) data.deltaMove.y = 0;
    data._transform->Translate(data.deltaMove);
}

}  // namespace talvoro
