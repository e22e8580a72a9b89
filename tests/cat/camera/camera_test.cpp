/*
 * Checks how the level camera follows the cat, keeps to limits, plays tours and shakes, takes
 * offsets from zones and drives its screen effects. Begin opens a level and lets the camera come
 * to rest, then each test moves the cat or calls the rig directly and plays on for a known time.
 * Where PlayUntil is compared with a number, it is the length of a move or effect that is under
 * test.
 */
#include "engine/render/camera.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/distortion.h"
#include "cat/camera/game_show_controller.h"
#include "cat/camera/material_effects.h"
#include "cat/camera/previews.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/render/bloom.h"
#include "engine/render/color_effects.h"
#include "framework/game/change_world.h"
#include "support/level.h"

namespace talvoro {
namespace {

class LevelCamera : public Level {
protected:
    void Begin(const std::string& objects = "") {
        Open("{use: level/checkpoint}, " + objects);
        PlayUntil(HasInput);
        // Three more seconds let the camera settle, so that tests measure from its rest pose.
        Play(3);
    }

    static CameraController& Rig() { return *Hub()._cameraController; }
    static Vec3 Eye() { return Rig().Position(); }
};

TEST_F(LevelCamera, RestsAboveTheCatIgnoresAHopAndKeepsUpWithARunAndAFall) {
    Begin();
    // The rest pose is 3 above the cat and 40 in front of the scene.
    EXPECT_LT(glm::distance(Eye(), Cat().Position() + Vec3(0, 3, -40)), 0.05f);

    const float height = Eye().y;
    Input::Feed(Control::Jump, true);
    // Long enough for the cat to be more than 2 up, while the camera may drift by only 0.05.
    Play(0.4f);
    EXPECT_GT(Cat().Position().y, 2);
    EXPECT_NEAR(Eye().y, height, 0.05f);
    Input::Feed(Control::Jump, false);

    Input::Feed(Control::Right, true);
    Play(6);
    EXPECT_NEAR(Cat().Position().x - Eye().x, 0.8f, 0.6f);  // at the base rate it would be 3.4

    Cat().SetPosition({-80, 0, 0});  // beyond the ground
    // With no ground below, the cat falls the whole time. The camera has to switch to LookVelocity
    // to stay within 6 of it.
    Play(3);
    EXPECT_TRUE(Rig().LookVelocity);
    EXPECT_LT(Eye().y - Cat().Position().y, 6);
}

TEST_F(LevelCamera, APausedFrameChangesNothing) {
    Begin();
    PutCat(10);
    Hub().Pause();
    // One frame passes before the reading, so the comparison covers only frames that were paused
    // throughout.
    Step();
    const Vec3 before = Eye();
    Step(10);
    EXPECT_EQ(Eye(), before);
    Hub().Resume();
    Play(5);
    EXPECT_NEAR(Eye().x, 10, 0.05f);
}

TEST_F(LevelCamera, KeepsToTheLimitsOfEachWorldExceptInShowTime) {
    // A limit point is x, lowest y and highest y, with straight lines between. The cat at 0 would
    // put the camera at (0, 3), which is pushed to the first point's (5, 6). At 15, halfway along,
    // the lowest y is (6 + 10) / 2 = 8.
    Begin(
        "{use: camera/limits, with: {points: [[5, 6, 9], [25, 10, 12]], inside: [[5, 0, 1], [25, "
        "0, 1]]}}");
    EXPECT_LT(glm::distance(Vec2(Eye()), {5, 6}), 0.01f);
    PutCat(15);
    Play(6);
    EXPECT_LT(glm::distance(Vec2(Eye()), {15, 8}), 0.05f);

    Hub().ChangeWorldScript->SwitchWorld();
    PutCat(60);
    // Looked at in every frame, since a camera that shot past 25 and came back would pass a check
    // made only at the end.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_LE(Eye().x, 25);
    }
    // The inside limits count from that world's ground at -500, so the highest y of 1 becomes
    // -499.
    EXPECT_EQ(Vec2(Eye()), Vec2(25, -499));
    // Show time lifts the limits, and the camera goes on to the cat at 60.
    Hub().ShowTimeStart(false);
    Play(6);
    EXPECT_NEAR(Eye().x, 60, 0.1f);
}

TEST_F(LevelCamera, ABrokenLimitDoesNotClamp) {
    // One point makes no line, and two points at the same x span no width. In both cases the
    // camera has to rest above the cat at 0, not at the limit's 5.
    for (const std::string points : {"[[5, 6, 9]]", "[[5, 6, 9], [5, 7, 9]]"}) {
        Begin("{use: camera/limits, with: {points: " + points + "}}");
        EXPECT_LT(glm::distance(Vec2(Eye()), Vec2(Cat().Position()) + Vec2(0, 3)), 0.05f) << points;
    }
}

TEST_F(LevelCamera, ATourVisitsItsFirstPointTwiceBehindBarsAndPlaysOnce) {
    Begin(
        "{use: camera/tour, with: {points: [[20, 5], [40, 8]], times: [1, 0.5], holds: [0.5, 1]}}");
    Hub().ShowTimeStart(true);
    At<GameShowController>("tour").show();
    // The first point is visited twice, at 1 second of travel and 0.5 of hold each, which takes 3
    // seconds. At 2.9 the camera is therefore still in the second hold. The last point adds 0.5
    // and 1, so the tour ends at 4.5, which is 1.6 from here.
    Play(2.9f);
    EXPECT_LT(glm::distance(Eye(), {20, 5, -40}), 0.01f);
    EXPECT_NEAR(At("Camera/barUp").LocalScale().y, 1, 0.01f);
    EXPECT_NEAR(PlayUntil(HasInput), 1.6f, 0.1f);
    EXPECT_NEAR(Eye().x, 40, 1.5f);

    // The second call has to leave the camera with the cat and the bars shut.
    At<GameShowController>("tour").show();
    Play(1);
    EXPECT_TRUE(Rig().FollowsPlayer);
    EXPECT_NEAR(At("Camera/barUp").LocalScale().y, 0, 0.01f);
}

TEST_F(LevelCamera, AnEmptyOrUnevenTourGivesControlBack) {
    // The first tour has no points, the second has two points but only one time.
    for (const std::string tour : {"points: [], times: [], holds: []",
                                   "points: [[9, 9], [5, 5]], times: [1], holds: [1, 1]"}) {
        Begin("{use: camera/tour, with: {" + tour + "}}");
        // Control is taken before the tour is asked for, so a tour that cannot run still has to
        // hand it back.
        Hub().ShowTimeStart(true);
        At<GameShowController>("tour").showMoveBy();
        Play(2);
        EXPECT_TRUE(HasInput() && Rig().FollowsPlayer) << tour;
        EXPECT_NEAR(At("Camera/barUp").LocalScale().y, 0, 0.01f) << tour;
    }
}

TEST_F(LevelCamera, ADoorMoveStaysInTheLimitsAndHandsBackButADollyDoesNot) {
    Begin("{use: camera/limits, with: {points: [[-9, 0, 5], [90, 0, 5]]}}");
    // The target height of 50 is far over the limit of 5, so the move has to end below it, while x
    // is free up to 90.
    Rig().moveCameraByTime({30, 50, 0}, 0.7f);
    EXPECT_NEAR(PlayUntil([] { return Rig().FollowsPlayer; }), 0.7f, 0.04f);
    EXPECT_NEAR(Eye().x, 25, 2.5f);
    EXPECT_LE(Eye().y, 5);

    Rig().cameraOffSetZByTime(-6, 1);
    // Plays a second beyond the dolly's own. The camera stays at -40 - 6 = -46 and does not
    // return.
    Play(2);
    EXPECT_NEAR(Eye().z, -46, 0.15f);
}

TEST_F(LevelCamera, AShakeOnAShakeStillEndsLevel) {
    Begin();
    Rig().Shake({1, 1, 20}, 0, 1, 30, 0, false);
    Play(0.5f);
    EXPECT_NE(Rig().Owner().Angle(), 0);
    // Starts halfway through the first shake, while the camera is tilted. If that tilt were taken
    // as the rest pose, the angle would not come back to 0.
    Rig().Shake({1, 1, 20}, 0, 1, 30, 0, false);
    Play(1.1f);
    EXPECT_FALSE(Rig().isShake);
    EXPECT_EQ(Rig().Owner().Angle(), 0);
}

TEST_F(LevelCamera, ACameraThatWasNeverSetUpShakesAroundItsRisingRestPose) {
    // A camera alone in a scene, without the level that would set it up.
    Load("[{name: Eye, at: [3, 0, -40], CameraController: {}}]");
    CameraController& rig = At<CameraController>("Eye");
    rig.Shake({0.1f, 0.1f, 0}, 0, 0.1f, 20, 0, true);
    // Runs beside the shake and lifts the rest pose from 0 to 20. The shake still going on
    // explains the wide tolerance of 0.8.
    rig.Run(rig.ShakeAction(20, {}, 1));
    Play(3);
    EXPECT_TRUE(rig.isShake);
    EXPECT_LT(glm::distance(rig.Position(), {3, 20, -40}), 0.8f);
}

TEST_F(LevelCamera, OnlyARockOnScreenShakesIt) {
    Begin(
        "{use: camera/rock_shaker, each: [[5, 5], [80, 5]]}, {name: Rock, tag: Rock, at: [0, 40], "
        "SphereVolume: {}, Body3D: {isKinematic: true}}");
    // The far shaker at 80 is off screen and comes first, because a shake begun at 5 could still
    // be running when the far one was checked.
    for (const float x : {80, 5}) {
        At("Rock").SetPosition({x, 5, 0});
        Step(4);
        EXPECT_EQ(Rig().isShake, x == 5);
    }
}

TEST_F(LevelCamera, ZonesAndGatesSetTheOffsetAndGiveItBack) {
    Begin(
        "{use: camera/offset_zone, at: [10, 0], with: {size: [6, 6], offset: [0, 1, 0]}},"
        "{use: camera/offset_gate, at: [30, 0], with: {offset: [0, 5, 0]}}");
    // Each pair is where the cat is put and the height offset expected there, with 3 as the
    // level's own. The zone reaches from 7 to 13. The gate goes by direction: at 29.8 on the way
    // right it already sets 5, and at 30.6 on the way back it already restores 3.
    const Vec2 offsetAt[] = {{10, 1}, {20, 3}, {29.8f, 5}, {35, 5}, {30.6f, 3}, {25, 3}};
    for (const Vec2 step : offsetAt) {
        PutCat(step.x);
        EXPECT_EQ(Rig().CameraOffset.y, step.y) << step.x;
    }

    PutCat(10);
    Rig().setOffset({0, 7, 0}, 0, false);
    PutCat(20);
    EXPECT_EQ(Rig().CameraOffset.y, 7);  // not the zone's to undo
    // A respawn drops whatever offset was set and returns to the level's 3.
    Rig().WhenPlayerRespawn();
    EXPECT_EQ(Rig().CameraOffset.y, 3);
}

TEST_F(LevelCamera, LooksChangeByZoneAndWorld) {
    Begin(
        "{use: camera/look, at: [20, 0], with: {glow: 0.5, glowInside: 1, toneInside: {slopes: [2, "
        "1]}}}");
    const Bloom& bloom = *Rig().Get<Bloom>();
    const ToneMapping& tone = *Rig().Get<ToneMapping>();
    // The look at 20 holds for a cat beyond it at 60, and is lost again back at 0.
    PutCat(60);
    Play(2);
    EXPECT_FLOAT_EQ(bloom.intensity, 0.5f);
    Hub().ChangeWorldScript->SwitchWorld();
    Play(1.2f);
    EXPECT_FLOAT_EQ(bloom.intensity, 1);
    EXPECT_EQ(tone.remapCurve.slopes, Vec2(2, 1));
    PutCat(0);
    Play(3);
    // Once the look has faded, neither effect may have work left.
    EXPECT_FALSE(bloom.HasWork() || tone.HasWork());
}

TEST_F(LevelCamera, TheShockWaveRunsForHalfASecondAndWeakensAcrossRuns) {
    Begin();
    Distortion& wave = *Rig().Get<Distortion>();
    wave.origin = Cat().Owner();
    // The material is not reset between runs, so the loss of 0.05 adds up: 0.95 after the first
    // run and 0.9 after the second.
    for (const float power : {0.95f, 0.9f}) {
        wave.StartDistort();
        EXPECT_NEAR(PlayUntil([&] { return !wave.HasWork(); }), 0.5f, 0.04f);
        EXPECT_NEAR(wave.newMat->GetFloat("_PowerMulti"), power, 0.01f);
    }
    EXPECT_NEAR(wave.newMat->GetVector("_OriginPos").y, 0.29f, 0.01f);
}

TEST_F(LevelCamera, APeekOpensBesideAnIdleOneAndClosesAgain) {
    // Both peeks share the one OnCamBossRoom on the camera, so the idle Second must not shut what
    // First has opened.
    Begin("{use: camera/peek, name: First}, {use: camera/peek, name: Second}");
    BossCamPreview& peek = At<BossCamPreview>("First");
    const OnCamBossRoom& effect = *Rig().Get<OnCamBossRoom>();
    peek.startPreview = true;
    Play(2.5f);
    EXPECT_TRUE(effect.IsEnabled() && At("First/view").IsActive());
    EXPECT_EQ(effect.curMaterial->GetTexture("_BackTex"), peek.tex);
    EXPECT_NEAR(effect.curMaterial->GetFloat("_DissAmount"), 1.5f, 0.03f);
    EXPECT_NEAR(effect.curMaterial->GetFloat("_SaturationAmount"), 0.3f, 0.01f);
    peek.startPreview = false;
    EXPECT_NEAR(PlayUntil([&] { return !effect.IsEnabled(); }), 2, 0.1f);
    EXPECT_FALSE(At("First/view").IsActive());
}

TEST_F(LevelCamera, AdaptsToTheShapeOfTheScreen) {
    // Width divided by height decides. Ratios 1 and 1.4 share variant a, 1.7 takes b, 1.9 takes c,
    // and from 2.08 on it is d with the narrower field of view.
    const struct {
        PixelSize screen;
        int textureWidth;
        float fieldOfView;
        std::string variant;
    } cases[] = {{{500, 500}, 400, 60, "a"},  {{700, 500}, 400, 60, "a"},
                 {{850, 500}, 480, 60, "b"},  {{950, 500}, 510, 60, "c"},
                 {{1040, 500}, 540, 50, "d"}, {{1800, 500}, 585, 50, "d"}};
    for (const auto& [screen, textureWidth, fieldOfView, variant] : cases) {
        // Set before the level opens, so that its components start with this screen.
        Display::SetResolution(screen);
        Open(R"({use: level/checkpoint},
                {name: Lens, Camera: {enabled: false}, CameraFOVSwitcher: {camMain: .},
                 TerrainSwitcher: {terrain_4_3: a, terrain_4_3_3: b, terrain_16_9: c, terrain_18_9: d},
                 children: [{name: a}, {name: b}, {name: c}, {name: d, active: false}]})");
        Step();
        EXPECT_EQ(Hub().Get<SwitchTexture>()->tex->Width(), textureWidth) << screen.width;
        EXPECT_EQ(At<Camera>("Lens").fieldOfView, fieldOfView) << screen.width;
        // Three children start active and d does not, so the switcher has to turn objects on as
        // well as off.
        for (const Ref<Object>& child : At("Lens").Children()) {
            EXPECT_EQ(child->IsActive(), child->name == variant) << screen.width;
        }
    }
}

}  // namespace
}  // namespace talvoro
