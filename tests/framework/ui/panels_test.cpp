/*
 * Drives menus by keys, touch, mouse and focus changes and checks which panel reacts. Panels that
 * become active join the input stack of UIInputManager, which passes a press to the one on top.
 * The fixture's scene has a menu that the Hub's UIControl opens and pauses the game for, and a
 * dialog that can lie over it. NotingPanel records the confirmed indices, so a missing, doubled or
 * misdirected confirm shows up in its list.
 */
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "framework/ui/base_toggle_group.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_control.h"
#include "framework/ui/ui_input_manager.h"
#include "support/ui_stage.h"

namespace talvoro {

// Notes what is confirmed; Esc closes and hides it.
class NotingPanel : public BaseToggleGroup {
public:
    std::vector<int> confirmed;

    void SwitchConfirm(int index) override { confirmed.push_back(index); }
    void Execute(Operating op) override {
        BaseToggleGroup::Execute(op);
        if (op != Operating::esc) return;
        // Closes while the object is still active and hides it afterwards; Close alone leaves it
        // visible.
        Close();
        Owner().SetActive(false);
    }
};

namespace {

class PanelsTest : public UiStage {
protected:
    PanelsTest() {
        // The type must be known before the load, since the scene text names NotingPanel.
        Register<NotingPanel>();
        Load(R"(
- name: Hub
  GameManager: {}
  UIControl: {UI_Mobile: /Menu, controlErrorPrefab: ui/focus_panel}
- name: Menu
  active: false
  Canvas: {}
  NotingPanel: {}
  Flow: {}
  children:
    - {use: ui/item, name: A, CustomToggle: {interactable: false}}
    - {use: ui/item, name: B}
    - {use: ui/item, name: C, CustomToggle: {interactable: false}}
    - {use: ui/item, name: D}
- name: Dialog
  active: false
  NotingPanel: {confirmButton: ./Ok}
  children: [{name: Ok, Button: {onClick: "Dialog:NotingPanel.Close"}}]
)");
        Step();
    }

    static UIInputManager& Stack() { return UIInputManager::Instance(); }
    static NotingPanel& Menu() { return At<NotingPanel>("Menu"); }
    void Blur() {
        // A step follows each change, or the loss and the return would fall into one frame and the
        // loss could go unseen.
        Device::FeedFocus(false);
        Step();
        Device::FeedFocus(true);
        Step();
    }
};

TEST_F(PanelsTest, KeysWorkAPausedMenuPastItsDisabledItems) {
    Press(Control::Menu);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(Menu().SelectedIndex(), 1);
    // A and C are disabled, so the selection moves between 1 and 3 and wraps at both ends: 1, 3,
    // 1, 3.
    for (const auto& [key, selected] :
         {std::pair{Control::Down, 3}, {Control::Down, 1}, {Control::Up, 3}}) {
        Press(key);
        EXPECT_EQ(Menu().SelectedIndex(), selected);
    }

    Press(Control::Confirm);
    EXPECT_TRUE(Menu().confirmed.empty()) << "the press is shown first";
    Press(Control::Confirm);
    // The confirm arrives although the clock's scale is 0, so its delay can't run on game time.
    Play(0.3f);
    EXPECT_EQ(Menu().confirmed, std::vector{3}) << "a bounce confirms once";
}

TEST_F(PanelsTest, ATapConfirmsTheItemUnderItAndASlideOffDoesNot) {
    At("Menu").SetActive(true);
    // C is disabled, so even a full tap on it confirms nothing.
    Tap("C");
    Touch(MiddleOf("B"));
    Lift({5, 5});
    Play(0.2f);
    EXPECT_TRUE(Menu().confirmed.empty());

    Tap("D");
    Play(0.2f);
    EXPECT_EQ(Menu().confirmed, std::vector{3});
}

TEST_F(PanelsTest, AClickBeatsTheKeysUnderARestingMouse) {
    At("Menu").SetActive(true);
    Input::FeedMouseMove(MiddleOf("D"));
    Step();
    EXPECT_EQ(Menu().SelectedIndex(), 3);
    // The mouse still rests on D, but without a new move it must not take the selection back from
    // the key.
    Press(Control::Up);
    EXPECT_EQ(Menu().SelectedIndex(), 1);

    Touch(MiddleOf("D"), kMouseFinger);
    Lift(MiddleOf("D"), kMouseFinger);
    Play(0.2f);
    // The click confirms D under the pointer, not B, which the key had selected.
    EXPECT_EQ(Menu().confirmed, std::vector{3});
}

TEST_F(PanelsTest, OnePressReachesOnePanel) {
    At("Menu").SetActive(true);
    At("Dialog").SetActive(true);
    Press(Control::Confirm);
    EXPECT_FALSE(At<NotingPanel>("Dialog").IsEnable) << "Confirm clicks the panel's button";

    // A key that went down on a panel and comes up after it has closed.
    At("Dialog").SetActive(false);
    At("Dialog").SetActive(true);
    Input::Feed(Control::Confirm, true);
    // Menu closes the dialog while Confirm is still held. The release then finds the menu on top,
    // which never saw the press and must not confirm.
    Press(Control::Menu);
    Input::Feed(Control::Confirm, false);
    Play(0.2f);
    EXPECT_TRUE(Menu().IsEnable);
    EXPECT_TRUE(Menu().confirmed.empty());
}

TEST_F(PanelsTest, TheStackIgnoresClosedAndDestroyedPanels) {
    At("Menu").SetActive(true);
    At("Dialog").SetActive(true);
    At<NotingPanel>("Dialog").Close();
    // A second Close must not take Menu off with it; Menu is still there to be closed below.
    At<NotingPanel>("Dialog").Close();
    EXPECT_EQ(Stack().GetInputStackCount(), 2);

    Stack().pushAction(At<NotingPanel>("Dialog"));
    // Dialog is destroyed while its entry is on the stack, so ClosePeekUI has to pass over it and
    // close Menu.
    At("Dialog").DestroyNow();
    Stack().ClosePeekUI();
    EXPECT_FALSE(Menu().IsEnable);

    Stack().pushAction(Menu());
    Stack().CloseUI();
    EXPECT_EQ(Stack().GetInputStackCount(), 0);

    Stack().pushAction(Menu());
    Load("[]");
    EXPECT_EQ(Stack().GetInputStackCount(), 0);
}

TEST_F(PanelsTest, LosingFocusPausesUntilTheNoticeIsClosedEvenWithPanelInputOff) {
    Stack().canInput = false;
    Blur();
    // Focus is back by now, yet the game stays paused until the notice is closed.
    EXPECT_EQ(Clock::Scale(), 0);
    Press(Control::Confirm);
    EXPECT_EQ(Clock::Scale(), 1);

    Blur();
    Tap("FocusPanel/notice/Resume");
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(At("FocusPanel").IsActive());
}

TEST_F(PanelsTest, APausedGameStaysPaused) {
    Press(Control::Menu);
    Blur();
    Press(Control::Confirm);
    EXPECT_FALSE(At("FocusPanel").IsActive());
    // Closing the notice restores the pause it found and doesn't simply start the clock.
    EXPECT_EQ(Clock::Scale(), 0);
    At<UIControl>("Hub").OpenUI();
    EXPECT_EQ(Clock::Scale(), 0);
}

}  // namespace
}  // namespace talvoro
