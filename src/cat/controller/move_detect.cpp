#include "cat/controller/move_detect.h"

#include "cat/controller/cat.h"
#include "cat/controller/probe_lines.h"
#include "engine/scene/schema.h"
#include "framework/game/layer_name.h"

namespace talvoro {
namespace {

constexpr float kUnmeasured = 2;
constexpr float kBlockedWithin = 0.7f;
constexpr float kLowCeiling = 0.5f;

}  // namespace

void MoveDetect::Describe(Schema<MoveDetect>& schema) {
    schema.Field("isDebug", &MoveDetect::isDebug);
    schema.Field("processCross", &MoveDetect::processCross);
    schema.Field("unCrossSpeed", &MoveDetect::unCrossSpeed);
    schema.Field("OriginAdjustLength", &MoveDetect::OriginAdjustLength);
}

void MoveDetect::Init() {
    role = Get<PlayerControl>();
    groundDct = Get<GroundDetect>();
    body = Owner().Child("body");
    insterestLayer = LayerMask::Of({LayerName::Ground});
    sensedLayers = ~LayerMask::Of({LayerName::IgnoreRaycast});
}

void MoveDetect::UpdateByParent() {
    if (processCross) UnCross();
    const float nearer = NearerSide();
    OriginAdjustX = {-nearer * OriginAdjustLength, 0};
    originAdjusted = Middle() + OriginAdjustX;
    CheckUp();

    // The side it is heading for is measured too: something nearer behind it must not hide a wall.
    const float heading = role->moveProc->Heading();
    leftDis = rightDis = kUnmeasured;
    moveToLeft = moveToRight = true;
    if (nearer < 0 || heading < 0) CheckLeft(nearer < 0);
    if (nearer > 0 || heading > 0) CheckRight(nearer > 0);

    // Under a low ceiling it can't walk uphill.
    if (!moveToUp && groundDct->footVector.y > 0) moveToRight = false;
    if (!moveToUp && groundDct->footVector.y < 0) moveToLeft = false;
}

Vec2 MoveDetect::Middle() const {
    return Vec2(Position()) + Vec2(0, 0.2f);
}

// Ground that the cat could walk up is no wall, however it lies to the probe.
bool MoveDetect::IsWall(const CastHit& hit) const {
    return hit && (hit.distance == 0 || hit.normal.y <= 0 ||
                   GroundDetect::GetSlope(hit.normal) >= role->maxFrictionSlope);
}

void MoveDetect::UnCross() {
    constexpr Vec2 kSize{0.005f, 0.15f};
    const Vec2 from = Vec2(Position()) + Vec2(0, 0.1f);
    const Vec2 right(body->Right());
    const float angle = body->Angle();
    for (const float side : {-1.0f, 1.0f}) {
        const CastHit hit = CastBox(from, kSize, angle, right * side, kWallGap, insterestLayer);
        if (IsWall(hit))
            Owner().Translate({-side * (kWallGap - hit.distance) * unCrossSpeed, 0, 0});
    }
}

// 0 when neither side has anything near.
float MoveDetect::NearerSide() const {
    const Vec2 from = Middle();
    const auto gap = [&](float side, float x) {
        const CastHit hit = CastCircle(from, 0.05f, {side, 0}, 10, sensedLayers);
        return hit ? std::abs(hit.point.x - x) : kInfinity;
    };
    const float left = gap(-1, from.x);
    const float right = gap(1, originAdjusted.x);
    return left == right ? 0 : Sign(left - right);
}

void MoveDetect::CheckUp(float rise) {
    const Vec2 root(Position());
    const float reach = std::max(1.0f, rise + kCeilingGap);
    CastHit hit = CastBox(root, {0.8f, 0.01f}, 0, {0, 1}, reach, insterestLayer);
    // A wall or a slope that its flank is in is no ceiling, or it could never jump out of a cleft.
    if (hit && hit.distance == 0) hit = CastRay(root, {0, 1}, reach, insterestLayer);
    isHitUp = isHitUp || hit;
    moveToUp = !hit || hit.point.y - root.y >= kLowCeiling;
    if (moveToUp) remainDisUp = hit.distance;
}

CastHit MoveDetect::CastFlank(Vec2 from, Vec2 direction) const {
    constexpr float kReach = 3;
    if (isDebug) ProbeLines::Show(from, from + direction * kReach);
    return CastBox(from, {0.01f, 0.4f}, 0, direction, kReach, insterestLayer);
}

float MoveDetect::WallDistance(float side) const {
    CastHit hit = CastFlank(Middle(), Vec2(body->Right()) * side);
    if (hit && !IsWall(hit)) hit = CastFlank(Middle(), Vec2(hit.normal.y, -hit.normal.x) * side);
    return IsWall(hit) ? std::abs(hit.point.x - Position().x) : kInfinity;
}

void MoveDetect::CheckSide(float side, bool nearer, float& distance, bool& canMove) const {
    // The nearer wall is measured from a step back, unless that finds what lies behind the cat.
    const CastHit hit = nearer ? CastFlank(originAdjusted, Vec2(body->Right()) * side) : CastHit{};
    const float ahead = (hit.point.x - Position().x) * side;
    distance = IsWall(hit) && ahead > 0 && ahead < kBlockedWithin ? ahead : WallDistance(side);

    const bool uphill = groundDct->midNormal.x * side < 0;
    const bool onSteepGround = groundDct->isClosedGround && groundDct->disGround < 0.2f &&
                               groundDct->slope > role->maxFrictionSlope;
    canMove =
        distance >= kBlockedWithin && !(uphill && (onSteepGround || role->slideProc->isSliding));
}

}  // namespace talvoro
