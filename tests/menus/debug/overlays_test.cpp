/*
 * Runs frames of known length past the overlay and checks that its figure follows real time, both
 * at steady rates and after one long stall.
 */
#include "menus/debug/overlays.h"

#include "engine/frame.h"
#include "engine/scene/schema.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class FrameRateOverlay : public Stage {
protected:
    Ref<FPSTest> overlay = Object::Create()->Add<FPSTest>();

    void PlayAt(float perSecond, float seconds) {
        // Rounding keeps the count whole: 144 a second for 2 seconds is 288 frames of 1/144 each.
        for (int frame = 0; frame < std::lround(seconds * perSecond); ++frame) {
            PlayFrame(1 / perSecond);
        }
    }
};

TEST_F(FrameRateOverlay, CountsDrawnFramesAgainstRealTime) {
    for (const float perSecond : {144.0f, 30.0f, 60.0f, 45.0f}) {
        PlayAt(perSecond, 2);
        EXPECT_NEAR(overlay->fps, perSecond, 0.5f) << perSecond << " drawn frames a second";
    }
    PlayFrame(2);
    EXPECT_LT(overlay->fps, 20) << "a stall lasts as long as it did, not as long as it counts";
}

}  // namespace
}  // namespace talvoro
