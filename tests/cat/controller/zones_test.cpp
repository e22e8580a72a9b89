/*
 * Takes the cat through things that act on it from outside: launch pads, rising air, moving
 * boards, scripted walks, the double jump's shrine and the edges of platforms. Scenes are put
 * together from text, and the tests steer with the same controls as a player, then look at speed,
 * place, animator values and flags. Eject's flags belong to the class and not to one pad, so
 * several tests check that they are cleared however a launch ends.
 */
#include "cat/camera/camera_controller.h"
#include "cat/controller/eject.h"
#include "cat/controller/position_adjust.h"
#include "course.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// The pad reaches from x = 2 to 4, well within the two seconds of running that StepOnPad allows.
const std::string kPad =
    "{name: Pad, at: [3, 0], layer: Eject, Eject: {speedOffSit: 2}, "
    "BoxVolume: {size: [2, 0.4], isTrigger: true}, BoxCollider: {size: [2, 0.2], isTrigger: true}}";

// The air fills x from 2 to 10 and y from 0 to 10; the tests' distances and expected speeds follow
// from these numbers.
const std::string kUpdraught =
    "{at: [6, 5], layer: Floating, BoxVolume: {size: [8, 10], isTrigger: true}, "
    "FloatingConfig: {_horizontalSpeed: 2, _verticalSpeed: 4, acceleration: 8}}";

class CatZones : public Course {
protected:
    void StepOnPad() {
        Hold(Control::Right);
        // The flag going up is the sign that the pad has taken the cat. Right is let go at once,
        // so the launch isn't mixed with a run.
        PlayUntil([] { return Eject::fobidJump; }, 2);
        Release(Control::Right);
    }

    // Measuring takes 0.1 seconds of play, so a call also moves the scene on; the result is the
    // mean over that time.
    Vec2 Speed() {
        const Vec2 from = Where();
        Play(0.1f);
        return (Where() - from) * 10.0f;
    }
};

TEST_F(CatZones, APadLaunchesHigherAfterAWellTimedPress) {
    const auto launch = [&](float pressAfter) {
        Build(Flat() + ", " + kPad);
        StepOnPad();
        Play(pressAfter);
        Press(Control::Jump);
        const float peak = Peak();
        EXPECT_EQ(Cat().jumpProc->remainJumpTimes, 1) << "the press must not spend the air jump";
        EXPECT_FALSE(Eject::fobidJump);
        return peak;
    };
    const float late = launch(0.15f);
    EXPECT_NEAR(late, 6.9f, 0.3f);
    // The same launch with the press 0.03 seconds after stepping on, not 0.15, must peak higher.
    EXPECT_GT(launch(0.03f), late + 0.1f);
}

TEST_F(CatZones, TheJumpComesBackWhenALaunchIsCutShort) {
    const std::function<void()> cuts[] = {
        [] { Hub().KillPlayer(); },
        [] { At("Pad").SetActive(false); },
        [&] {
            // Set by hand to stand for a cat on a pad. The flag would outlive the scene, so
            // opening another one has to clear it.
            Eject::onJumper = true;
            Open("{use: level/checkpoint}");
            EXPECT_FALSE(Eject::onJumper);
        },
    };
    for (const auto& cut : cuts) {
        Build(Flat() + ", " + kPad);
        StepOnPad();
        cut();
        EXPECT_FALSE(Eject::fobidJump || Eject::jumpingOnJumper);
    }
}

TEST_F(CatZones, RisingAirCarriesAndSteersAndLetsGo) {
    Build(Flat() + ", " + kUpdraught +
              ", {at: [6, 9.5], layer: Ground, BoxCollider: {size: [12, 1]}}",
          kFarInside);
    Press(Control::Right, 0.6f);
    ASSERT_TRUE(Cat().isFloating);
    Play(0.7f);
    EXPECT_NEAR(Speed().y, 4, 0.1f);
    Play(2);
    // The block's underside is at 9, and the cat's root stays 0.72 below it.
    EXPECT_NEAR(Where().y, 8.28f, 0.01f) << "held by the ceiling";

    Hold(Control::Down);
    Play(0.7f);
    // Holding Down takes one and a half times the vertical speed from the lift: 4 - 6 = -2, a slow
    // descent.
    EXPECT_NEAR(Speed().y, 4 - 1.5f * 4, 0.1f);
    Release(Control::Down);

    Hold(Control::Right);
    Play(0.7f);
    EXPECT_NEAR(Speed().x, 1.5f * 2, 0.1f);
    PlayUntil([] { return !Cat().isFloating; }, 3);
    // Drifting out past x = 10 must give back both gravity and one air jump.
    EXPECT_EQ(Cat().jumpProc->remainJumpTimes, 1);
    EXPECT_FALSE(Hub().input->noGravity);
    Land();
}

// On the ground, a face that leans back is slid along by its normal turned a quarter toward the
// way the cat steers, which runs into the ground: the cat stops at the face.
TEST_F(CatZones, AFloatingCatStopsAtAFaceThatLeansBack) {
    const std::string still =
        "{at: [0, 5], layer: Floating, BoxVolume: {size: [20, 10], isTrigger: true}, "
        "FloatingConfig: {_horizontalSpeed: 2, _verticalSpeed: 4, acceleration: 8, "
        "maxForce_Player: [0, 0]}}";
    // Multiplying place and angle by way mirrors the scene, so both passes meet the same face from
    // opposite sides.
    for (const auto& [way, key] : {std::pair{1, Control::Right}, {-1, Control::Left}}) {
        Build(Flat() + ", " + still +
                  fmt::format(", {{at: [{}, 0], angle: {}, layer: Ground, "
                              "BoxCollider: {{size: [2, 2]}}}}",
                              4 * way, -30 * way),
              kFarInside);
        ASSERT_TRUE(Cat().isFloating);
        Hold(Control::Down);
        Hold(key);
        Play(3);
        Release(key);
        Release(Control::Down);
        EXPECT_LT(Where().x * static_cast<float>(way), 3) << way;
        EXPECT_LT(Where().y, 1) << way;
    }
}

TEST_F(CatZones, AFloatingCatIsHeldByStopVolumesAndByTheOutside) {
    const std::string stop =
        "{at: [6, 6], layer: FloatingStop, Stop: {}, BoxVolume: {size: [8, 1], isTrigger: true}}";
    Build(Flat() + ", " + kUpdraught + ", " + stop, kFarInside);
    Press(Control::Right, 0.6f);
    Play(3);
    // The stop volume's underside is at 5.5, and the cat is held about 0.4 below it.
    EXPECT_NEAR(Where().y, 5.1f, 0.1f);

    // A death in the air leaves an ordinary cat at the checkpoint.
    Hub().KillPlayer();
    PlayUntil(HasInput);
    EXPECT_FALSE(Cat().isFloating || Hub().input->noGravity);
    EXPECT_TRUE(Stands());

    Build(Flat() + ", " + kUpdraught);
    Put({6, 5});
    Press(Control::Right, 0.2f);
    // An exact comparison: away from kFarInside, the same air must not move the cat at all.
    EXPECT_EQ(Speed(), Vec2{});
}

TEST_F(CatZones, RidesABoardAndOutlivesIt) {
    for (const bool destroyed : {false, true}) {
        Build(
            "{name: Board, layer: Platform, BoxCollider: {size: [4, 1], center: [0, -0.5]}, "
            "children: [{use: cat/rider, with: {width: 4}}]}");
        // The board goes 120 * 0.05 = 6 to the right, and 6 up and 6 down again, so a cat that is
        // carried without slipping ends at (6, kRest).
        for (int frame = 0; frame < 120; ++frame) {
            At("Board").Translate({0.05f, frame < 60 ? 0.1f : -0.1f, 0});
            Step();
            ASSERT_TRUE(Stands());
        }
        EXPECT_NEAR(glm::distance(Where(), Vec2(6, kRest)), 0, 0.01f);

        destroyed ? At("Board").Destroy() : At("Board").SetActive(false);
        Play(0.5f);
        ASSERT_TRUE(Hub().Player);
        // A cat still attached to the board would vanish with it. It has to be on its own by now
        // and falling.
        EXPECT_FALSE(Cat().Owner().Parent());
        EXPECT_LT(Where().y, -1);
    }
}

TEST_F(CatZones, TriggersScriptAWalk) {
    Build(
        Flat() +
        ", {use: cat/freeze, at: [2, 0]}, {use: cat/walk, at: [3, 0]}, {use: cat/hop, at: [6, 0]}, "
        "{use: cat/zone, at: [9, 0], CatActionAuto: {AutoStop: true}}");
    Press(Control::Right, 1);
    EXPECT_FALSE(HasInput());
    // The player has lost control, yet the cat walks on at 0.29 of its running speed.
    EXPECT_NEAR(Speed().x, 0.29f * 5.1f, 0.01f);
    PlayUntil([] { return Cat().state == RoleState::Raising; }, 3);
    Play(4);
    EXPECT_NEAR(Where().x, 8.1f, 0.1f);
}

TEST_F(CatZones, TheShrineGivesTheDoubleJumpAndShowsItOnce) {
    const std::string shrine =
        Flat() +
        ", {name: Gift, use: cat/zone, at: [-3, 0], GetDoubleJump: {}}, {name: View, at: [9, 4]}, "
        "{use: cat/zone, at: [3, 0], GetDoubleJump_show: {cameraPosition1: View, cameraPosition2: "
        "View}}";
    Build(shrine);
    Cat().jumpProc->multijump = false;
    Press(Control::Right, 0.6f);
    EXPECT_TRUE(Cat().jumpProc->multijump);
    EXPECT_NEAR(Speed().x, 0.8f * 5.1f, 0.01f);
    Play(4);
    EXPECT_NEAR(glm::distance(Hub()._cameraController->Position(), Vec3(9, 54, -40)), 0, 0.01f);
    EXPECT_NEAR(PlayUntil(HasInput), 4.7f, 0.2f);

    // With this progress saved, the same zone leaves the player in control. The way back, 1.2
    // seconds at 5.1, leads from about 3.1 to the Gift at -3, which grants the jump and is gone.
    StorageLoadAndSave::SaveCheckPointData({.currentSaveID = 18, .currentSaveSceneName = "Level1"});
    Build(shrine);
    Cat().jumpProc->multijump = false;
    Press(Control::Right, 0.6f);
    EXPECT_TRUE(HasInput());
    Press(Control::Left, 1.2f);
    EXPECT_TRUE(Cat().jumpProc->multijump);
    EXPECT_FALSE(FindObject("Gift"));
}

TEST_F(CatZones, FidgetsWhenLeftAloneAndPeersOverAnEdge) {
    Build(Ground({{-9, 0}, {2, 0}}));
    const Animator& animator = *Hub()._animator;
    const auto fidgets = [&] { return animator.GetInt("IdleActionIndex") != 0; };
    Press(Control::Right);
    EXPECT_NEAR(PlayUntil(fidgets), 5, 0.05f);
    for (int again = 0; again < 8; ++again) {
        const int last = animator.GetInt("IdleActionIndex");
        // The index must be back at 0 after one frame, or the next PlayUntil would end at once on
        // the old fidget.
        Step();
        EXPECT_NEAR(PlayUntil(fidgets), 10, 0.05f);
        EXPECT_NE(animator.GetInt("IdleActionIndex"), last);
    }
    EXPECT_FALSE(animator.GetBool("cliff"));

    Press(Control::Right, 0.3f);
    EXPECT_NEAR(PlayUntil([&] { return animator.GetBool("cliff"); }), 1, 0.05f);
    Press(Control::Left);
    EXPECT_FALSE(animator.GetBool("cliff"));
}

TEST_F(CatZones, CanBeMadeToEaseBackFromAnEdge) {
    // The levels' ground is flat only; a volume of its own may come with it.
    for (const char* volume : {"", ", BoxVolume: {size: [4, 2]}"}) {
        SCOPED_TRACE(volume);
        Build(
            fmt::format("{{at: [0, -1], layer: Ground, BoxCollider: {{size: [4, 2]}}{}}}", volume));
        Cat().Owner().Add<PositionAdjust>();
        Put({2.2f, kRest});
        Play(2);
        // The ground ends at x = 2, so the cat put down at 2.2 has been drawn about 0.46 inside
        // the edge.
        EXPECT_NEAR(Where().x, 1.54f, 0.02f);
    }
}

}  // namespace
}  // namespace talvoro
