/*
 * Checks effects that live in material values: ripples on water, sliding pictures, sheet
 * animation, a painting that appears and a dial that cross-fades. Look gives a test the material
 * in use on a named object, and the tests read offsets and shader values from it after a measured
 * time. Several of them also pause, disable or restart an effect to see whether it goes on, holds
 * or begins again.
 */
#include "engine/render/renderer.h"
#include "level/dressing/manga_material_controller.h"
#include "level/dressing/uv_animation.h"
#include "level/dressing/wall_paint.h"
#include "level/dressing/water_ripple.h"
#include "support/level.h"

namespace talvoro {
namespace {

class DressingMaterials : public Level {
protected:
    void OpenWith(const std::string& objects) {
        Open("{use: level/worlds, children: [{use: level/checkpoint}, " + objects + "]}");
        PlayUntil(HasInput);
    }
    // Returns a reference to the material itself, so each read sees its present values.
    static Material& Look(const std::string& object) { return *At<Renderer>(object).material; }
};

TEST_F(DressingMaterials, WaterCarriesTwoRipplesAsHighAsTheFallsWereFast) {
    OpenWith(
        "{use: dressing/water, at: [5, 0.5], with: {width: 10, lethal: false}, "
        "./surface: {WaterRipple: {dropRippleHeight: 1, dropRippleFadingSpeed: 0.5}}}");
    // Two falls at different places and from different heights fill the two ripple slots in turn:
    // a slight one at 6 and one from 14 up at 12.
    PutCat(6);
    Cat().SetPosition({12, 14, 0});
    PlayUntil([] { return Cat().Position().y < 0.5f; });
    Step(3);
    // The far surface must carry the same ripples as the near one, although only the near one is
    // given settings here.
    for (const char* surface : {"water/surface", "water/far"}) {
        EXPECT_EQ(Look(surface).GetVector("_CatPosition_1").x, 6);
        EXPECT_EQ(Look(surface).GetVector("_CatPosition_2").x, 12);
        EXPECT_FLOAT_EQ(Look(surface).GetFloat("_CatRippleMaxHeight_1"), 0.15f);
        EXPECT_NEAR(Look(surface).GetFloat("_CatRippleMaxHeight_2"), 0.5f, 0.03f);
        EXPECT_LT(Look(surface).GetFloat("_CatRippleSpreadTime_2"), 1);
    }
    Play(2);
    EXPECT_EQ(Look("water/far").GetFloat("_CatRippleSpreadTime_2"), 10);

    // The turtle's ripple takes over slot 1, which until now belonged to the cat's first fall.
    At<WaterRipple>("water/surface").tutleRipple = true;
    Play(1);
    EXPECT_NEAR(Look("water/far").GetFloat("_CatRippleSpreadTime_1"), 5.2f, 0.2f);
    Play(1.5f);
    EXPECT_EQ(Look("water/far").GetFloat("_CatRippleSpreadTime_1"), 10) << "the turtle dives once";
}

TEST_F(DressingMaterials, PicturesSlideOnlyNearTheCatAndInAPauseOnlyIfTold) {
    OpenWith(R"({name: A, Sprite: {}, UVAnimation: {uvOffsetSpeed: [0.9, -0.9]}},
                {name: B, Sprite: {}, UVAnimation: {uvOffsetSpeed: [0.1, 0], pauseTimer: true}},
                {name: Far, at: [90, 0], Sprite: {material: {}}, Waterfall: {speed: 0.1}})");
    Clock::SetScale(0);
    // One step lets both pictures take an offset before the values to compare with are read.
    Step();
    const Vec2 a = Look("A").textureOffset;
    const Vec2 b = Look("B").textureOffset;
    Step(30);
    EXPECT_NE(Look("A").textureOffset, a);
    EXPECT_LE(Look("A").textureOffset.x, 1);
    EXPECT_GE(Look("A").textureOffset.y, -1);
    EXPECT_EQ(Look("B").textureOffset, b);
    EXPECT_EQ(Look("Far").textureOffset.y, 0);
    Clock::SetScale(1);
    PutCat(80);
    // The offset follows from the clock and is not added up step by step. After standing still at
    // 0 while the cat was far off, it jumps straight to the value for the present time.
    EXPECT_NEAR(Look("Far").textureOffset.y, Clock::Now() * 0.1, 1e-4);
}

TEST_F(DressingMaterials, ASheetIsShownRowByRowAndStopsUnlessItLoops) {
    Load(
        R"([{name: Loop, Sprite: {}, UVAnimCtrl: {}}, {name: Once, Sprite: {}, UVAnimCtrl: {loop: false}},
             {name: Slide, Sprite: {}, UVAnimCtrl: {loop: false, isOffset: true, ox: 0.3}}])");
    Play(1.3f);
    // A scale of 0.25 shows one cell of a sheet of four by four, so an offset of 0.5 on x is the
    // third column.
    EXPECT_EQ(Look("Loop").textureScale, Vec2(0.25f));
    EXPECT_EQ(Look("Loop").textureOffset, Vec2(0.5f, 0.25f));
    Play(2.25f);
    EXPECT_EQ(Look("Loop").textureOffset, Vec2(0.25f, 0));
    EXPECT_EQ(Look("Once").textureOffset, Vec2(1));
    // Without looping the slide halts after four moves of 0.3, which makes 1.2.
    EXPECT_FLOAT_EQ(Look("Slide").textureOffset.x, 1.2f);

    At<UVAnimCtrl>("Loop").SetIsEnable(false);
    Play(1);
    EXPECT_EQ(Look("Loop").textureOffset, Vec2(0.25f, 0));
    At<UVAnimCtrl>("Loop").SetIsEnable(true);
    Play(0.2f);
    // Enabling goes on from the cell that was held, from 0.25 to the next one at 0.5, and not from
    // the start of the sheet.
    EXPECT_EQ(Look("Loop").textureOffset, Vec2(0.5f, 0));
}

TEST_F(DressingMaterials, APaintingStaysAndOnlyStartsAgainOnceItIsWhole) {
    OpenWith("{use: dressing/wall_painting, name: W, with: {time: 3}}");
    // Play is called before each wait. The second and third calls must not restart a painting
    // still under way, so the amount goes 1, 2 and then stops at the full 3. Only the fourth call
    // finds it whole and begins again, reaching 0.5.
    for (const auto& [seconds, amount] : {std::pair{1.f, 1.f}, {1, 2}, {2, 3}, {0.5f, 0.5f}}) {
        At<WallPaint>("W").Play();
        Play(seconds);
        EXPECT_NEAR(Look("W").GetFloat("_DissAmount"), amount, 0.05f);
    }
}

TEST_F(DressingMaterials, AClipCrossFadesTheDialAndDisablingPutsItBack) {
    OpenWith("{use: dressing/dial}");
    PlayUntil([] { return Look("dial/moon").GetFloat("_Transparent") == 1; }, 5);
    EXPECT_EQ(Look("dial/sun").GetFloat("_Transparent"), 0);
    // Disabling undoes what the clip wrote: the sun is back at 1 and the moon at 0, the reverse of
    // the state just reached.
    At("dial").SetActive(false);
    EXPECT_EQ(Look("dial/sun").GetFloat("_Transparent"), 1);
    EXPECT_EQ(Look("dial/moon").GetFloat("_Transparent"), 0);
}

}  // namespace

}  // namespace talvoro
