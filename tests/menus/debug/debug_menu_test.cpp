/*
 * Works the debug menu by keys alone and reads the result from its panels, the cat and the clock.
 * Begin sets the debug switch and opens a level with three checkpoints; Type then walks through
 * the panels, F1 opening and shutting the menu and Escape going back one level. The state of the
 * menu carries over between calls of Type, so each sequence starts where the last one ended.
 */
#include "engine/device/input.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "framework/save/global_config.h"
#include "support/level.h"

namespace talvoro {
namespace {

class DebugMenu : public Level {
protected:
    void Begin(bool debug) {
        // Set before the level is opened, so that the menu finds the switch in place when it
        // starts.
        GlobalConfig::SetDebugEnable(debug);
        Open("{use: level/checkpoint, each: [[0, 0], [30, 0], [60, 0]]}");
        PlayUntil(HasInput);
    }

    void Type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            // Each key is let go before the next one, with steps for both, so that the same key
            // twice in a row counts as two presses.
            for (const bool down : {true, false}) {
                Input::Feed(key, down);
                Step(2);
            }
        }
    }

    void Enter(std::string_view text) {
        // End puts the caret behind the text, since Backspace deletes what is before it. Eight
        // deletions are enough for the five characters that a refused entry leaves behind.
        Type({Key::F1, Key::Keypad4, Key::End});
        for (int i = 0; i < 8; ++i) Type({Key::Backspace});
        Input::FeedText(text);
        Step(2);
        Type({Key::Return, Key::F1});
    }

    static bool Shows(const std::string& panel) { return At("/Debug/" + panel).IsActive(); }

    static Rect OnScreen(const std::string& reference) {
        const Object& object = At(reference);
        const Rect rect = RectOf(object);
        const Vec2 a = ToPixels(object, rect.min).value();
        const Vec2 b = ToPixels(object, rect.max).value();
        // Sorted again, because a corner that is lower in the object's own space may have the
        // larger pixel coordinate.
        return {glm::min(a, b), glm::max(a, b)};
    }
};

TEST_F(DebugMenu, StaysShutWhileTheSwitchIsOff) {
    Begin(false);
    Type({Key::F1});
    EXPECT_FALSE(Shows("Root"));
}

TEST_F(DebugMenu, GoesDownAndBackByKeysAndItsCheatsWork) {
    Begin(true);
    Type({Key::F1, Key::Keypad3, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad5});
    EXPECT_TRUE(Shows("Overlays"));
    Type({Key::Escape, Key::Keypad2, Key::Keypad1, Key::Keypad6});
    EXPECT_FALSE(At("/Cat/body/model").IsSelfActive());
    EXPECT_TRUE(Hub().playerIsDead);
    // The first Escape leaves the panel and the second shuts the menu, which must also end the
    // pause.
    Type({Key::Escape, Key::Escape});
    EXPECT_FALSE(Shows("Root"));
    EXPECT_FALSE(Hub().Paused);
}

TEST_F(DebugMenu, EveryBackButtonKeepsOffTheJoystick) {
    Begin(true);
    const Rect joystick = OnScreen("TouchControls/Controls/Joystick");
    // The first entry spells out std::pair, and the plain braces after it take their type from
    // that.
    for (const auto& [panel, key] : {std::pair{"Checkpoints", Key::Keypad1},
                                     {"Cat", Key::Keypad2},
                                     {"Overlays", Key::Keypad3},
                                     {"TimeScale", Key::Keypad4}}) {
        Type({Key::F1, key});
        ASSERT_TRUE(Shows(panel));
        EXPECT_FALSE(OnScreen(std::string("/Debug/") + panel + "/Back").Overlaps(joystick))
            << panel;
        // Shuts the menu from inside the panel, so that the next round's F1 opens it at the root
        // again.
        Type({Key::F1});
    }
}

TEST_F(DebugMenu, AnArrowTeleportsToTheNextCheckpoint) {
    Begin(true);
    PutCat(10);
    Type({Key::F1, Key::Keypad1, Key::Right});
    EXPECT_NEAR(Cat().Position().x, 30, 0.5f);
}

TEST_F(DebugMenu, OnlyASoundNumberSetsTheTimeScale) {
    Begin(true);
    // "nan" and "inf" can be parsed as numbers and "-1" is a number, so being readable is not
    // enough. A refused entry leaves the scale at 1 and puts the request for a number in the
    // field.
    for (const char* text : {"fast", "nan", "inf", "-1"}) {
        Enter(text);
        EXPECT_EQ(Clock::Scale(), 1) << text;
        EXPECT_EQ(At<TextField>("/Debug/TimeScale/field").text, "请输入数字");
    }
    Enter("0.5");
    EXPECT_EQ(Clock::Scale(), 0.5f);
}

}  // namespace
}  // namespace talvoro
