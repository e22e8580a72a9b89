/*
 * Runs timed groups of two objects in a small level and checks the countdown, the tour, the label
 * and what a death brings back. OpenGroup builds the level from text, and PlayUntil(Counting) then
 * carries a test to the moment the clock starts, which is what later durations are measured from.
 * DieAndResume relies on the same state to tell when play has resumed. The last test loads a plain
 * timer alone, without the group.
 */
#include "cat/camera/camera_controller.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_text.h"
#include "level/collectibles/time_limit_control.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Timed : public Level {
protected:
    // The argument is pasted into the group's settings, so a test picks the scene and the tour
    // while the limit stays at 8 seconds and the checkpoints at 0 and 20.
    void OpenGroup(const std::string& with) {
        Open(
            "{use: level/checkpoint, each: [[0, 0], [20, 0]]}, {name: A, at: [60, 2]},"
            "{name: B, at: [90, 2]}, {use: timed/group, with: {seconds: 8, objects: [A, B], " +
            with + "}}");
    }

    static TimeLimitControl& Group() { return At<TimeLimitControl>("TimedGroup"); }
    static bool Counting() { return Group().isActive; }
    static float CameraX() { return Hub()._cameraController->Position().x; }

    void DieAndResume() {
        Hub().KillPlayer();
        PlayUntil(Counting);
    }
};

TEST_F(Timed, RunsOutAndIsRestoredByADeathLessWhatWasCleared) {
    OpenGroup("scene: Test, tour: false");
    PlayUntil(Counting);
    // A is cleared before the time runs out, so the death below must bring back B and leave A off.
    At("A").SetActive(false);
    EXPECT_NEAR(PlayUntil([] { return !At("B").IsActive(); }), 8, 0.05f);
    EXPECT_EQ(Group().timeTxt->text, "00.00");

    DieAndResume();
    EXPECT_NEAR(Group().currentTime, 8, 0.05f);
    EXPECT_FALSE(At("A").IsActive());
    EXPECT_TRUE(At("B").IsActive());
    EXPECT_TRUE(Group().timeTxt->Owner().IsActive());
    EXPECT_EQ(Group().timeTxt->color.a, 1);

    // With B gone as well nothing is left to collect. The group ends and its clock stands still,
    // still above 7.9 after 2 more seconds.
    At("B").DestroyNow();
    Play(2);
    EXPECT_TRUE(Group().isOver);
    EXPECT_GT(Group().currentTime, 7.9f);
}

TEST_F(Timed, ACheckpointKeepsTheTimeThatWasLeft) {
    OpenGroup("scene: Test, tour: false");
    PlayUntil(Counting);
    Play(3);
    PutCat(20);
    Play(2);
    DieAndResume();
    // The second checkpoint is reached 3 seconds into the count, which leaves 8 - 3 = 5. The 2
    // seconds played after it are given back by the death.
    EXPECT_NEAR(Group().currentTime, 5, 0.1f);
}

TEST_F(Timed, ACheckpointAfterTheEndGivesNoTimeBack) {
    OpenGroup("scene: Test, tour: false");
    // 11 seconds outlast the start and the 8 seconds of the limit, so the checkpoint is reached
    // when the group has already ended.
    Play(11);
    PutCat(20);
    Hub().KillPlayer();
    Play(3);
    EXPECT_FALSE(At("A").IsActive());
}

TEST_F(Timed, TheTourAndTheLabelGoToTheFirstObjectThatIsLeftAndTheTourPlaysOnce) {
    OpenGroup("scene: Test");
    // Without A the first object left is B, so the camera has to stop at 90 rather than 60.
    At("A").DestroyNow();
    Play(5.5f);
    EXPECT_FALSE(HasInput());
    EXPECT_EQ(CameraX(), 90);
    ASSERT_EQ(Gui::Labels().size(), 1u);
    EXPECT_EQ(Gui::Labels()[0].text, "08.00");

    EXPECT_NEAR(PlayUntil(Counting), 2.25f, 0.15f);
    EXPECT_TRUE(HasInput());
    EXPECT_LT(CameraX(), 5);
    Hub().KillPlayer();
    // The first count began only after more than 7 seconds because of the tour, so a start within
    // 2.5 shows that the tour was skipped.
    EXPECT_LT(PlayUntil(Counting), 2.5f);
}

// Without a tour the timer is there from the start; with one, its text and icon come in with it.
TEST_F(Timed, TheTimerComesInWithItsTour) {
    OpenGroup("scene: Test, tour: false");
    EXPECT_TRUE(Group().timeTxt->Owner().IsActive());

    OpenGroup("scene: Test");
    const Object& timer = Group().timeTxt->Owner();
    PlayUntil([&] { return timer.IsActive(); });
    EXPECT_EQ(CameraX(), 60) << "before the tour reached the group";
    EXPECT_EQ(Group().timeTxt->text, "08.00");
}

TEST_F(Timed, AChallengeRunCountsWithNoTourAndNoTimer) {
    StorageLoadAndSave::isChallenge = true;
    OpenGroup("scene: Test");
    EXPECT_LT(PlayUntil(Counting), 2.7f);
    EXPECT_FALSE(Group().timeTxt->Owner().IsActive());
}

TEST_F(Timed, AGroupMeantForAnotherSceneDoesNothing) {
    OpenGroup("scene: Other");
    Play(20);
    EXPECT_TRUE(At("A").IsActive());
    EXPECT_FALSE(At("TimedGroup").IsActive());
}

TEST_F(Timed, ThePlainTimerStopsAtZero) {
    Load("[{BoxLevelTimer: {allTimeCount: 61}}]");
    Play(2.2f);
    EXPECT_EQ(Gui::Labels().at(0).text, "01:00");
    // 70 seconds are more than the whole 61, so a timer that ran past zero would show it here.
    Play(70);
    EXPECT_EQ(Gui::Labels().at(0).text, "00:00");
    EXPECT_TRUE(Logged("倒计时结束"));
}

}  // namespace
}  // namespace talvoro
