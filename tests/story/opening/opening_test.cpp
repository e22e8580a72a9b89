/*
 * Follows the player's way from the prologue through the title and the opening video to the main
 * menu, then into the first level. Most checks wait for a scene or a colour to change and compare
 * the time that took. Where there are two ways to leave, or one is used twice, the second must not
 * repeat or restart the first.
 */
#include "cat/camera/camera_controller.h"
#include "engine/device/display.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "story/media/video_subtitles.h"
#include "story/opening/black_overlays.h"
#include "story/opening/first_menu_cat_action_control.h"
#include "story/opening/opening_helpers.h"
#include "story/opening/opening_panels.h"
#include "support/level.h"
#include "support/ui_stage.h"

namespace talvoro {
namespace {

class WayIn : public UiStage {
protected:
    // The default limit leaves room for the full opening video, which takes about 41 s.
    float PlayUntilScene(const std::string& name, float limit = 45) {
        return PlayUntil([&] { return ActiveScene().Name() == name; }, limit);
    }
};

TEST_F(WayIn, ThePrologueFadesInHoldsAndFadesOut) {
    game->Begin();
    const UiText& words = At<UiText>("Prologue/words");
    EXPECT_NE(words.text, "");
    // The waits run in sequence, each starting where the last one ended: 1 s in, 2 s held, 1 s
    // out.
    PlayUntil([&] { return words.color.a > 0; });
    EXPECT_NEAR(PlayUntil([&] { return words.color.a == 1; }), 1, 0.05);
    EXPECT_NEAR(PlayUntil([&] { return words.color.a < 1; }), 2, 0.07);
    EXPECT_NEAR(PlayUntilScene("Beginning"), 1, 0.07);
}

TEST_F(WayIn, TheTitleRelayReachesTheVillageBeforeItsLanternsAreLit) {
    LoadSceneNow("Beginning");
    Play(10.5f);
    EXPECT_FALSE(At("Title/Emblem").IsActive());
    EXPECT_TRUE(At("Title/Logo").IsActive());
    EXPECT_LT(At("Title/Camera").Position().y, 3.5);
}

TEST_F(WayIn, TheSkipHintStaysAndASecondSkipDoesNotRestartTheFade) {
    LoadSceneNow("Beginning");
    Step(2);
    Tap("Screen/Anywhere");
    Play(3);
    // Three seconds after the tap the hint is still at full alpha, so it does not fade by itself.
    EXPECT_EQ(At<UiImage>("Screen/Skip/face").color.a, 1);

    Press(Control::Menu);
    Play(0.25f);
    At<BeginToggleGroup>("Screen").Close();
    // 0.25 s of the fade had passed before the second close, and 0.25 + 0.27 = 0.52 s in all. A
    // restarted fade would need the whole 0.52 s again.
    EXPECT_NEAR(PlayUntilScene("MainMenu"), 0.27, 0.06);
}

TEST_F(WayIn, AWideScreenGetsItsOwnCut) {
    // 960 / 540 is 16:9, and 1080 / 540 = 2 is 18:9. The size is set before loading because the
    // cut is already chosen when the load returns, with no step played.
    for (const auto& [width, wide] : {std::pair{960, false}, {1080, true}}) {
        Display::SetResolution({width, 540});
        LoadSceneNow("Beginning");
        const auto& switcher = At<TimelineSwitcher>("Screen");
        EXPECT_EQ(switcher.timeLine->clip, wide ? switcher.timeLine18_9 : switcher.timeLine16_9);
    }
}

TEST_F(WayIn, TheVideoEndsInTheMenuAndSoDoesLeavingItsTitleCard) {
    LoadSceneNow("Opening");
    EXPECT_NEAR(PlayUntilScene("MainMenu"), 41, 0.2);

    LoadSceneNow("Opening");
    Step(2);
    // Leaving from the card goes by way of the Loading scene, so both scenes are awaited in turn.
    Tap("Card/Black/Back");
    PlayUntilScene("Loading", 1);
    PlayUntilScene("MainMenu", 3);
}

TEST_F(WayIn, TheVideoClosedTwiceClosesOnce) {
    LoadSceneNow("Opening");
    PlayUntil([] { return static_cast<bool>(FindFirst<StartVideoToggleGroup>()); });
    StartVideoToggleGroup& video = *FindFirst<StartVideoToggleGroup>();
    PlayUntil([&] { return video.isPlay; });
    video.Close();
    std::string& words = video.subtitles->textContent->text;
    // A marker in the live subtitle text: closing clears the words, so if the marker survives, the
    // second close did nothing.
    words = "after the first close";
    video.Close();
    EXPECT_NE(words, "");
    PlayUntilScene("MainMenu", 0.1f);
}

TEST_F(WayIn, ALevelsBlackCanLeaveForTheLoadingScreen) {
    Load("[{name: Black, BlackSceen: {}}]");
    At<BlackSceen>("Black").ChangeScene();
    PlayUntilScene("Loading", 0.1f);
}

TEST_F(WayIn, TheMenuCatNeverFidgetsTheSameWayTwiceRunning) {
    Load("[{use: films/cat, with: {does: sit}, FirstMenuCatActionControl: {idleTime: 4}}]");
    const Animator& cat = At<Animator>("Cat");
    std::string last;
    for (int turn = 0; turn < 6; ++turn) {
        PlayUntil([&] { return cat.State() != "sit"; }, 4.1f);
        // The exchange hands back the previous fidget and stores the current one in a single step.
        // `last` starts empty, so the first turn has nothing to repeat.
        EXPECT_NE(std::exchange(last, std::string(cat.State())), cat.State());
        PlayUntil([&] { return cat.State() == "sit"; }, 4);
    }
}

using CloseView = Level;

TEST_F(CloseView, HoldsTheCatUntilAKeyAndThenPullsBackSmoothly) {
    Open("{use: level/checkpoint}, {LogoShowUp: {}}");
    const CameraController& camera = *Hub()._cameraController;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Checked on every frame, so that input given for even a single frame is caught.
        ASSERT_FALSE(HasInput());
    }
    EXPECT_EQ(camera.Position().z, -30);

    Input::FeedAnyPress();
    float z = -30;
    const float seconds = PlayUntil([&] {
        // Compares the depth of this frame with the last one: a move of more than 0.15 in one
        // frame counts as a jump. The exchange also stores the new depth for the next frame.
        EXPECT_NEAR(std::exchange(z, camera.Position().z), camera.Position().z, 0.15);
        return HasInput();
    });
    EXPECT_NEAR(seconds, 4.5, 0.2);
    EXPECT_TRUE(camera.FollowsPlayer);
}

}  // namespace

}  // namespace talvoro
