/*
 * Each frame this looks at the slopes under the cat and, on ice or steep ground, moves the root
 * downhill by speed times frame time. UpdateByParent first clears the last frame's results,
 * Sliding picks the direction and speed, and Slide trims the stride for hollows and walls before
 * moving. A cat that is held up ends the frame wedged and not sliding.
 */
#include "cat/controller/slide_process.h"

#include "cat/controller/cat.h"
#include "cat/controller/probe_lines.h"
#include "engine/scene/schema.h"
#include "framework/game/layer_name.h"

namespace talvoro {

void SlideProcess::Describe(Schema<SlideProcess>& schema) {
    schema.Field("debug", &SlideProcess::debug);
    schema.Field("slideSpeed", &SlideProcess::slideSpeed);
    schema.Field("slideSpeedOnIce", &SlideProcess::slideSpeedOnIce);
}

void SlideProcess::Init() {
    role = Get<PlayerControl>();
    insterestLayerOnlyGround = LayerMask::Of({LayerName::Ground});
}

void SlideProcess::UpdateByParent() {
    isSliding = isWedged = false;
    slideVector = {};
    stride = 0;
    const GroundDetect& ground = *role->groundDct;
    const float steepest = std::max({ground.slopeLeft, ground.slopeRight, ground.slope});
    if (ground.IsOnIceground() || steepest >= role->maxFrictionSlope) Sliding();
    if (debug) ProbeLines::Show(Vec2(Position()), Vec2(Position()) + slideVector);
}

void SlideProcess::Sliding() {
    const GroundDetect& ground = *role->groundDct;
    // The normal leans downhill, so its sign turns footVector that way. On level ground
    // slideVector stays zero and the cat doesn't move, even on ice.
    if (ground.slope > 0) slideVector = ground.footVector * Sign(ground.midNormal.x);
    if (ground.IsOnIceground()) {
        Slide(slideSpeedOnIce);
    } else if (ground.IsOnGround()) {
        // A foot may touch a steep slope while the middle stands on gentler ground; unless the ray
        // uphill also meets a steep slope, the cat is held up.
        isWedged = ground.slope < role->maxFrictionSlope && !IsSteepUphill();
        if (!isWedged) Slide(slideSpeed);
    }
}

// With one foot on a steep slope: is the cat's weight on that slope too?
bool SlideProcess::IsSteepUphill() const {
    const GroundDetect& ground = *role->groundDct;
    if (ground.midNormal.x == 0) return false;
    // Down and toward the rising side at 45 degrees: a normal leaning right gives {-1, -1}.
    const Vec2 uphill{-Sign(ground.midNormal.x), -1};
    const CastHit hit = CastRay(Vec2(Position()), uphill, kInfinity, insterestLayerOnlyGround);
    return GroundDetect::GetSlope(hit.normal) >= 0.5f;
}

void SlideProcess::Slide(float speed) {
    stride = speed * role->deltaTime;
    // At full speed it would overshoot the bottom of a hollow from side to side for ever.
    constexpr float kSettling = 0.2f;
    // The gentler the slope, the smaller the cap: with slideVector.y at -0.5, a stride of 0.24 is
    // cut to 0.1.
    if (role->groundDct->IsInHollow())
        stride = std::min(stride, std::abs(slideVector.y) * kSettling);

    if (slideVector.x != 0) {
        constexpr float kTouching = 0.01f;
        const float room =
            role->moveProc->movDct->WallDistance(Sign(slideVector.x)) - MoveDetect::kWallGap;
        isWedged = room < kTouching;
        // Room is measured sideways but the stride runs along the slope, so 0.1 of room with
        // slideVector.x at 0.5 allows a stride of 0.2.
        stride = isWedged ? 0 : std::min(stride, room / std::abs(slideVector.x));
    }
    isSliding = !isWedged;
    Owner().Translate({slideVector * stride, 0});
}

}  // namespace talvoro
