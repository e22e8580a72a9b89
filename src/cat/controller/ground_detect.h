#pragma once

#include "engine/physics/queries.h"

namespace talvoro {

class PlayerControl;

// The cat's two-foot ground sensor. It decides when the cat has landed, and tilts its body to the
// ground. At rest the root is 0.3 above level ground.
class GroundDetect : public Component {
public:
    static constexpr float ORIGIN_LEG_LENGTH = 1.4f;

    bool isDebug = false;
    float offsetY = 0.2f;  // of the probe's origin above the root
    float originAdjustHeight = 0.3f;
    Vec2 floatingBoxSize{0.8f, 0.01f};
    float ignoreDisToIce = 0.1f;
    float minTimeStand = 0.1f;  // seconds on the ground before it can jump
    bool processBalance = false;
    float rotationSpeedFalling = 8;
    float rotationSpeedRaising = 15;

    // What the last probe found.
    CastHit hitLeft;
    CastHit hitRight;
    bool isHitLeft = false;
    bool isHitRight = false;
    Vec2 footVector{};  // along the ground, to the right
    Vec2 midNormal{};   // of any length
    float slopeLeft = 0;
    float slopeRight = 0;
    float slope = 0;
    bool isClosedGround = false;  // ground is within reach; else the two heights mean nothing
    float actualDisGround = 0;    // of the feet above the ground; negative when sunk in
    float disGround = 0;          // the same, but exactly 0 when close enough to stand
    bool isHitIce = false;
    float timeStand = 0;

    static void Describe(Schema<GroundDetect>& schema);

    // The steepness of a surface with this normal: 0 is level, 0.5 is 45 degrees and 1 a wall.
    static float GetSlope(Vec2 normal);

    void Init();
    void UpdateByParent();
    void Probe();  // measures afresh, and lands the cat if it is down

    bool IsStandable() const;
    bool IsOnGround() const { return isClosedGround && disGround == 0; }
    bool IsSupported() const { return isClosedGround && disGround <= 0; }  // on it or in it
    bool IsOnIceground() const;
    bool IsInHollow() const;  // both feet are on slopes that fall towards the cat

    void OnTick() override { BalanceAdjust(); }

private:
    void DetectingGround();
    void CalculateDisGround();
    void PlaceOrigin();
    CastHit CastDown(Vec2 from) const;
    bool SingleFootDetect(Vec2 originPos, CastHit& hitinfo) const;
    bool IsFootInWall(const CastHit& hit) const;
    void StepOverCrest();
    void FindGroundLine();
    void SetGroundLine(Vec2 normal);
    void RestOnBelly();
    void KeepToGround();
    void OnStandGround();
    void BalanceAdjust();

    Ref<PlayerControl> role;
    Ref<Object> body;
    LayerMask insterestLayerOnlyGround;
    LayerMask insterestLayer;
    Vec2 origin{};
    Vec2 OriginAdjustY{};
    float legLength = ORIGIN_LEG_LENGTH;
    Vec2 pointLeft{};
    Vec2 pointRight{};
};

}  // namespace talvoro
