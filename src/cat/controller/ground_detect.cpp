#include "cat/controller/ground_detect.h"

#include "cat/controller/cat.h"
#include "cat/controller/probe_lines.h"
#include "engine/scene/schema.h"
#include "framework/game/layer_name.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kRight{1, 0};
constexpr float kFootOffset = 0.3f;
constexpr int kRaysToEachSide = 5;
constexpr float kRaySpacing = 0.02f;
constexpr float kRoomReach = 10;
constexpr float kRestHeight = 0.5f;  // of the origin
constexpr float kRestHeightPerSlope = 0.1f;
constexpr float kBellyHeight = 0.1f;  // the least room under the root
constexpr float kDeadBand = 0.02f;
constexpr float kCrestShift = 0.1f;  // how far the ground line can jump as a foot passes a crest
constexpr float kSteepestTilt = 0.7f;

bool IsIce(const CastHit& hit) {
    return hit && hit.collider->HasTag(TagName::IceGround);
}

}  // namespace

void GroundDetect::Describe(Schema<GroundDetect>& schema) {
    schema.Field("isDebug", &GroundDetect::isDebug);
    schema.Field("offsetY", &GroundDetect::offsetY);
    schema.Field("originAdjustHeight", &GroundDetect::originAdjustHeight);
    schema.Field("floatingBoxSize", &GroundDetect::floatingBoxSize);
    schema.Field("ignoreDisToIce", &GroundDetect::ignoreDisToIce);
    schema.Field("minTimeStand", &GroundDetect::minTimeStand);
    schema.Field("processBalance", &GroundDetect::processBalance);
    schema.Field("rotationSpeedFalling", &GroundDetect::rotationSpeedFalling);
    schema.Field("rotationSpeedRaising", &GroundDetect::rotationSpeedRaising);
}

float GroundDetect::GetSlope(Vec2 normal) {
    if (normal.x == 0) return 0;
    // Rounded, or far from the origin a slope at the very limit would be now in, now out.
    return std::round(AngleBetween(normal, kUp) / 90 * 1000) / 1000;
}

void GroundDetect::Init() {
    role = Get<PlayerControl>();
    body = Owner().Child("body");
    insterestLayerOnlyGround = LayerMask::Of({LayerName::Ground});
    insterestLayer = LayerMask::Of({LayerName::Ground, LayerName::Platform});
}

void GroundDetect::Probe() {
    DetectingGround();
    CalculateDisGround();
}

void GroundDetect::UpdateByParent() {
    Probe();
    KeepToGround();
    timeStand = disGround == 0 ? timeStand + Clock::Delta() : 0;
}

void GroundDetect::DetectingGround() {
    PlaceOrigin();
    isHitLeft = SingleFootDetect(origin - kRight * kFootOffset, hitLeft);
    isHitRight = SingleFootDetect(origin + kRight * kFootOffset, hitRight);
    StepOverCrest();
    pointLeft = hitLeft.point;
    pointRight = hitRight.point;
    slopeLeft = GetSlope(hitLeft.normal);
    slopeRight = GetSlope(hitRight.normal);
    isHitIce = IsIce(hitLeft) || IsIce(hitRight);
    FindGroundLine();
}

// The rays start on the side of the root that has more room, so as not to start in a ceiling.
void GroundDetect::PlaceOrigin() {
    const Vec2 root(Position());
    const auto room = [&](Vec2 direction) {
        return CastBox(root, floatingBoxSize, 0, direction, kRoomReach, insterestLayerOnlyGround);
    };
    const CastHit above = room(kUp);
    const CastHit below = room(-kUp);
    OriginAdjustY = {};
    if (above && above.distance < below.distance) OriginAdjustY.y = -originAdjustHeight;
    if (below && above.distance > below.distance) OriginAdjustY.y = originAdjustHeight;
    origin = root + kUp * offsetY + OriginAdjustY;
    legLength = ORIGIN_LEG_LENGTH + std::abs(OriginAdjustY.y);
}

CastHit GroundDetect::CastDown(Vec2 from) const {
    if (isDebug) ProbeLines::Show(from, from - kUp * legLength);
    return CastRay(from, -kUp, legLength, insterestLayer);
}

bool GroundDetect::SingleFootDetect(Vec2 originPos, CastHit& hitinfo) const {
    hitinfo = {};
    for (int i = -kRaysToEachSide; i <= kRaysToEachSide; ++i) {
        const CastHit hit = CastDown(originPos + kRight * (kRaySpacing * static_cast<float>(i)));
        if (!hit || IsFootInWall(hit)) continue;
        if (!hitinfo || (hit.distance > 0 && hit.distance < hitinfo.distance)) hitinfo = hit;
    }
    return static_cast<bool>(hitinfo);
}

// A ray that starts inside the ground lifts the cat. That frees a buried cat, but one that only
// brushes a wall or a ceiling would climb through it.
bool GroundDetect::IsFootInWall(const CastHit& hit) const {
    return hit.distance == 0 && insterestLayerOnlyGround.Has(hit.collider->Owner().layer) &&
           !CastRay(Vec2(Position()), {}, 0, insterestLayerOnlyGround);
}

// Astride a crest, the foot on the steeper side gives way to the ground under the cat's middle.
void GroundDetect::StepOverCrest() {
    const float leanLeft = -hitLeft.normal.x;
    const float leanRight = hitRight.normal.x;
    if (leanLeft <= 0 || leanRight <= 0 || leanLeft == leanRight) return;
    (leanLeft < leanRight ? hitRight : hitLeft) = CastDown(origin);
    isHitLeft = static_cast<bool>(hitLeft);
    isHitRight = static_cast<bool>(hitRight);
}

void GroundDetect::FindGroundLine() {
    const bool steepLeft = slopeLeft > role->maxFrictionSlope;
    const bool steepRight = slopeRight > role->maxFrictionSlope;
    if (isHitLeft && isHitRight && steepLeft != steepRight) {
        (steepLeft ? isHitLeft : isHitRight) = false;
    }

    isClosedGround = isHitLeft || isHitRight;
    if (isHitLeft && isHitRight) {
        const Vec2 line = pointRight - pointLeft;
        SetGroundLine({-line.y, line.x});
    } else if (isClosedGround) {
        SetGroundLine(isHitLeft ? hitLeft.normal : hitRight.normal);
    } else {
        SetGroundLine(kUp);
    }
}

void GroundDetect::SetGroundLine(Vec2 normal) {
    midNormal = normal;
    footVector = Normalized(Vec2(midNormal.y, -midNormal.x));
    slope = GetSlope(midNormal);
}

void GroundDetect::CalculateDisGround() {
    float height = 0;  // of the origin above the ground line
    if (isHitLeft && isHitRight) {
        height = origin.y - (pointLeft.y + pointRight.y) / 2;
    } else if (isClosedGround) {
        constexpr float kLeastLean = 1e-4f;  // a sheer wall is very far down, not infinitely
        const Vec2 toContact = (isHitLeft ? pointLeft : pointRight) - origin;
        height = std::abs(glm::dot(toContact, midNormal)) / std::max(midNormal.y, kLeastLean);
    }
    actualDisGround = height - (kRestHeight + kRestHeightPerSlope * slope) - OriginAdjustY.y;
    RestOnBelly();
    disGround = std::abs(actualDisGround) < kDeadBand ? 0 : actualDisGround;

    if (role->state != RoleState::Grounded && IsOnGround() && IsStandable() &&
        role->jumpProc->jumpInstantSpeed <= 0) {
        OnStandGround();
    }
}

// A peak between the feet, or a bank that a foot has let go of, would pass through the cat. Where
// that is about to happen, the ground under its middle is the ground.
void GroundDetect::RestOnBelly() {
    const CastHit hit = CastRay(Vec2(Position()), -kUp, legLength, insterestLayerOnlyGround);
    const float height = hit.distance - kBellyHeight;
    if (hit.distance == 0 || (isClosedGround && height >= actualDisGround)) return;
    isClosedGround = true;
    actualDisGround = height;
    SetGroundLine(hit.normal);
}

// A step along the ground goes straight while the ground bends. Closing the gap that this leaves
// keeps the cat from hopping over crests and dipping into hollows, and its jump ready.
void GroundDetect::KeepToGround() {
    if (role->state != RoleState::Grounded || role->isFloating || !isClosedGround) return;
    const float stride = role->moveProc->Stride() + role->slideProc->Stride();
    if (stride == 0 || std::abs(actualDisGround) > stride + kCrestShift) return;
    Owner().Translate({0, -actualDisGround, 0});
    actualDisGround = disGround = 0;
}

void GroundDetect::OnStandGround() {
    role->state = RoleState::Grounded;
    role->moveProc->ResetInertia();
    role->moveProc->ResetTurnLoss();
    role->fallProc->fallSpeed = 0;
    role->jumpProc->remainJumpTimes = role->jumpProc->multijump ? 1 : 0;
}

bool GroundDetect::IsStandable() const {
    constexpr float kLeeway = 0.1f;
    const float limit = role->maxFrictionSlope;
    if (role->slideProc->isWedged) return true;
    if (slope >= limit) return false;
    if (!isHitLeft || !isHitRight) return true;
    if (slopeLeft >= limit) return slope <= slopeRight + kLeeway;
    if (slopeRight >= limit) return slope <= slopeLeft + kLeeway;
    return true;
}

bool GroundDetect::IsOnIceground() const {
    return isHitIce && disGround < ignoreDisToIce &&
           (isClosedGround || role->state == RoleState::Falling);
}

bool GroundDetect::IsInHollow() const {
    return isHitLeft && isHitRight && hitLeft.normal.x > 0 && hitRight.normal.x < 0;
}

void GroundDetect::BalanceAdjust() {
    if (!processBalance) return;
    const bool follows = role->state != RoleState::Raising && !role->isFloating && isHitLeft &&
                         isHitRight && slope < kSteepestTilt &&
                         std::min(slopeLeft, slopeRight) < kSteepestTilt;
    const Vec2 before(body->Right());
    const float rate = follows ? rotationSpeedFalling : rotationSpeedRaising;
    Vec2 right = Lerp(before, follows ? footVector : kRight, rate * role->deltaTime);
    if (follows) {
        midNormal = {-footVector.y, footVector.x};
    } else {
        constexpr float kLastDegrees = 0.1f;
        const float gain = AngleBetween(before, kRight) - AngleBetween(right, kRight);
        if (gain > 0 && gain < kLastDegrees) right = kRight;
    }
    if (right != before && right != Vec2{}) body->SetAngle(Degrees(std::atan2(right.y, right.x)));
}

}  // namespace talvoro
