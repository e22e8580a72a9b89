/*
 * Feeds keys and fingers to the touch controls and checks what the game sees of them: presses,
 * movement, skipping, pausing, fading and vibration. The fixture loads the Proving scene, adds a
 * PressReader and waits until the player has the input. Keyboard and on-screen buttons act on the
 * same control states, so hiding or covering a button can be checked with key presses.
 */
#include "cat/controller/player_control.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "framework/ui/ui_control.h"
#include "support/ui_stage.h"

namespace talvoro {

// Counts the frames in which it sees the switch pressed.
class PressReader : public Component {
public:
    int presses = 0;

    // Adds one for a frame in which the switch was newly pressed, so a press seen in two frames
    // would count twice.
    void OnTick() override { presses += InputMgr::Instance->catInput->LeftBumper.WasPressed; }
};

namespace {

class ControlsTest : public UiStage {
protected:
    ControlsTest() {
        LoadSceneNow("Proving");
        reader = Object::Create()->Add<PressReader>();
        PlayUntil([] { return InputMgr::Instance->inputAvailable; });
        Play(0.6f);
    }

    static TouchControlsInput& Controls() { return *InputMgr::Instance->TouchInput(); }
    static Vec3 Cat() { return GameManager::Instance().Player->Position(); }

    Ref<PressReader> reader;
};

TEST_F(ControlsTest, EveryPressIsSeenInExactlyOneFrame) {
    Input::Feed(Control::Switch, true);
    // The key is held over many frames but must count as one press.
    Play(0.2f);
    Input::Feed(Control::Switch, false);
    Step();
    EXPECT_EQ(reader->presses, 1);

    // Shorter than a frame.
    Input::FeedFinger(1, MiddleOf("Controls/ChangeWorld"), true);
    // Down and up arrive before the next step. The press must still be seen once, and the button
    // must not stay down.
    Input::FeedFinger(1, MiddleOf("Controls/ChangeWorld"), false);
    Step(5);
    EXPECT_EQ(reader->presses, 2);
    EXPECT_FALSE(Controls().LeftBumper.IsPressed);
}

TEST_F(ControlsTest, TwoFingersRunAndJumpAndASlightPullIsFullSpeed) {
    const Vec3 start = Cat();
    Touch(MiddleOf("Joystick") + Vec2{5, 0}, 1);
    Touch(MiddleOf("Controls/Jump"), 2);
    Play(0.3f);
    EXPECT_GT(Cat().x - start.x, 1.3f);
    EXPECT_GT(Cat().y - start.y, 1);

    // Lifts only the first finger, far from the joystick where it went down. The stick returns to
    // 0 while the second finger still holds the jump.
    Lift({600, 400}, 1);
    EXPECT_EQ(Controls().Move.Value, 0);
    EXPECT_TRUE(Controls().KeyA.IsPressed);
}

TEST_F(ControlsTest, AHiddenOrCoveredButtonIsOffOnTheKeyboard) {
    Input::Feed(Control::Switch, true);
    Step();
    Controls().HideChangeWorldButton();
    EXPECT_FALSE(Controls().LeftBumper.IsPressed) << "hiding lets go of it";
    Input::Feed(Control::Switch, false);
    Step();
    // Not counted while the button is hidden, nor is the press under the menu, so the count stays
    // at the 1 from the first key press until the menu is gone.
    Press(Control::Switch);

    Controls().ShowChangeWorldButton();
    const Ref<Object> menu = Template::Load("ui/screen").Make();
    Press(Control::Switch);
    EXPECT_EQ(reader->presses, 1);

    menu->DestroyNow();
    Press(Control::Switch);
    EXPECT_EQ(reader->presses, 2);
}

TEST_F(ControlsTest, EscSkipsWhileSkipShowsAndPausesOtherwise) {
    Controls().UIControl->UI_Mobile = Object::Create();
    int skips = 0;
    Controls().onSkip.Listen(*reader, [&] { ++skips; });
    // The second listener hides the skip button during the first press, so the next press of the
    // same key pauses instead.
    Controls().onSkip.Listen(*reader, [] { Controls().HideSkipButton(); });
    Controls().ShowSkipButton();
    Press(Control::Menu);
    EXPECT_EQ(Clock::Scale(), 1);
    Press(Control::Menu);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(skips, 1);
}

TEST_F(ControlsTest, TheControlsFadeWithThePlayersControl) {
    InputMgr::Instance->inputAvailable = false;
    Play(0.35f);
    EXPECT_EQ(Controls().touchCG->alpha, 0);

    // Taken away again in mid-fade.
    InputMgr::Instance->inputAvailable = true;
    // Three frames leave the fade in unfinished; the fade out that follows must win and not be
    // overrun by it.
    Step(3);
    InputMgr::Instance->inputAvailable = false;
    Play(1);
    EXPECT_EQ(Controls().touchCG->alpha, 0);
}

TEST_F(ControlsTest, VibrationRepeatsInGameTimeUntilCancelled) {
    InputMgr::Instance->DoVibrate(0.5f);
    Play(1.5f);
    // The 3 s at scale 0 add nothing. Only 1.5 s and 1 s of game time count before the cancel,
    // which gives 3 vibrations, and the 2 s after it add none.
    Clock::SetScale(0);
    Play(3);
    Clock::SetScale(1);
    Play(1);
    InputMgr::Instance->CancelVibrate();
    Play(2);
    EXPECT_EQ(Device::VibrationCount(), 3);
}

}  // namespace
}  // namespace talvoro
