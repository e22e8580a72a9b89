#pragma once

#include "engine/physics/queries.h"

namespace talvoro {

class GroundDetect;
class PlayerControl;

// Feels for walls and ceilings before the cat walks, and pushes it out of a wall that it is in.
// A `side` is -1 for left and 1 for right.
class MoveDetect : public Component {
public:
    static constexpr float kWallGap = 0.5f;     // the root never comes nearer to a wall
    static constexpr float kCeilingGap = 0.4f;  // nor to a ceiling

    bool isDebug = false;
    bool processCross = true;
    float unCrossSpeed = 0.5f;  // the share of an overlap that is undone each frame
    float OriginAdjustLength = 0.5f;

    float leftDis = 2;  // from the root to the wall; 2 on a side that wasn't measured
    float rightDis = 2;
    bool moveToUp = true;
    bool moveToLeft = true;
    bool moveToRight = true;
    bool isHitUp = false;   // it has found a ceiling, ever
    float remainDisUp = 0;  // to the ceiling; 0 when there is none

    static void Describe(Schema<MoveDetect>& schema);

    void Init();
    void UpdateByParent();
    // Looks far enough to keep the cat clear of a ceiling after rising by `rise`.
    void CheckUp(float rise = 0);
    // From the root to the wall on that side, now; infinite when none is near.
    float WallDistance(float side) const;

private:
    void UnCross();
    float NearerSide() const;
    void CheckSide(float side, bool nearer, float& distance, bool& canMove) const;
    void CheckLeft(bool nearer) { CheckSide(-1, nearer, leftDis, moveToLeft); }
    void CheckRight(bool nearer) { CheckSide(1, nearer, rightDis, moveToRight); }
    CastHit CastFlank(Vec2 from, Vec2 direction) const;
    bool IsWall(const CastHit& hit) const;
    Vec2 Middle() const;

    Ref<PlayerControl> role;
    Ref<GroundDetect> groundDct;
    Ref<Object> body;
    LayerMask insterestLayer;
    LayerMask sensedLayers;
    Vec2 OriginAdjustX{};
    Vec2 originAdjusted{};
};

}  // namespace talvoro
