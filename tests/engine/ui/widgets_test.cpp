/*
 * Drives widgets the way a player would, with touches, keys and typed text, and reads back their
 * state or their place on the screen. Scenes are loaded from text, MiddleOf turns an object into a
 * screen point, and Touch, Lift, Tap and Press act on it. The picture test is the exception: it
 * also draws frames and waits in real time for a background read.
 */
#include <chrono>
#include <thread>

#include "engine/device/display.h"
#include "engine/frame.h"
#include "engine/render/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "support/ui_stage.h"

namespace talvoro {
namespace {

using WidgetsTest = UiStage;

TEST_F(WidgetsTest, TheSafeAreaFitsAndAnchorsReachTheCornersOfAnyScreen) {
    Load(R"(
- Canvas: {}
  at: [300, -500]
  children:
    - {name: Corner, Area: {anchor: [1, 1], offset: [-10, -10]}}
    - {name: Safe, at: [480, 270]}
)");
    const struct {
        PixelSize screen;
        Vec2 corner;
        Vec2 safe;
    } cases[] = {
        {{1920, 1440}, {1900, 1420}, {1920, 1260}},
        {{1260, 540}, {1250, 530}, {1110, 540}},
    };
    for (const auto& [screen, corner, safe] : cases) {
        Display::SetResolution(screen);
        Step();
        EXPECT_EQ(MiddleOf("Corner"), corner);
        EXPECT_EQ(MiddleOf("Safe"), safe);
    }
}

TEST_F(WidgetsTest, FlowClosesTheGapOfAHiddenChild) {
    Load(R"(
- Flow: {columns: 2, step: [100, 50]}
  children: [{name: A}, {name: B, active: false}, {name: C}, {name: D}]
)");
    // B takes no cell, so C moves up beside A and D starts the second row. The grid is centred on
    // its parent, which puts the columns at -50 and 50 and the rows at 25 and -25.
    EXPECT_EQ(At("A").Position(), Vec3(-50, 25, 0));
    EXPECT_EQ(At("C").Position(), Vec3(50, 25, 0));
    EXPECT_EQ(At("D").Position(), Vec3(-50, -25, 0));
}

TEST_F(WidgetsTest, AClickNeedsAnUncoveredWidgetAndALiftOnIt) {
    Load(R"(
- {name: Cover, active: false, Canvas: {order: 1}, AlphaGroup: {}, Area: {size: 2000, blocks: true}}
- Canvas: {}
  children: [{name: Switch, Area: {size: 50}, Toggle: {}}]
)");
    Toggle& toggle = At<Toggle>("Switch");
    Touch(MiddleOf("Switch"));
    // The press began on the switch but ends far from it, so it is no click.
    Lift({5, 5});
    EXPECT_FALSE(toggle.IsOn()) << "slid off";

    At("Cover").SetActive(true);
    Tap("Switch");
    EXPECT_FALSE(toggle.IsOn()) << "covered";

    At<AlphaGroup>("Cover").catchesPointer = false;
    Tap("Switch");
    EXPECT_TRUE(toggle.IsOn());

    toggle.interactable = false;
    Tap("Switch");
    // It was on, so a tap that got through would have turned it off.
    EXPECT_TRUE(toggle.IsOn()) << "not interactable";
}

TEST_F(WidgetsTest, DraggingAListScrollsItWithoutClickingAndItsHiddenRowsCatchNothing) {
    Load(R"(
- Canvas: {}
  children:
    - name: List
      Area: {size: [100, 100], clips: true}
      Slider: {vertical: true, value: 1, enabled: false}
      ScrollView: {content: ./rows, bar: .}
      children:
        - name: rows
          Area: {size: [100, 300]}
          children:
            - {name: Top, at: [0, 100], Area: {size: 100}, Toggle: {}}
            - {name: Middle, Area: {size: 100}, Toggle: {}}
)");
    Step();
    // Only Top is inside the clipped area at first. Middle lies below it and must not react,
    // although its own area is under the finger.
    Tap("Middle");
    EXPECT_FALSE(At<Toggle>("Middle").IsOn());

    const Vec2 start = MiddleOf("Top");
    Touch(start);
    Touch(start + Vec2{0, 100});
    // The row moves up with the finger by the same 100 units, so the lift happens over Top and
    // would count as a click if dragging did not cancel it. Middle now stands where Top was.
    Lift(start + Vec2{0, 100});
    EXPECT_FALSE(At<Toggle>("Top").IsOn());
    EXPECT_EQ(MiddleOf("Middle"), start);
    Tap("Middle");
    EXPECT_TRUE(At<Toggle>("Middle").IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerPastItsEnds) {
    Load("[{Canvas: {}, children: [{use: ui/slider, name: Volume, with: {length: 200}}]}]");
    const Vec2 middle = MiddleOf("Volume");
    Touch(middle + Vec2{50, 0});
    // The slider is 200 long, so 50 right of the middle is 0.5 + 50 / 200 = 0.75. Later the finger
    // goes far past the left end and off to the side; the value stops at 0 and the knob at -100.
    EXPECT_FLOAT_EQ(At<Slider>("Volume").Value(), 0.75f);
    Touch(middle + Vec2{-400, 200});
    EXPECT_EQ(At<Slider>("Volume").Value(), 0);
    EXPECT_EQ(At("Volume/knob").LocalPosition().x, -100);
}

TEST_F(WidgetsTest, KeysReachAFieldAndTypeInIt) {
    Load(R"(
- Canvas: {}
  Selector: {}
  children:
    - {name: First, at: [0, 50], Button: {navigable: true}}
    - {name: Field, TextField: {navigable: true, maxLength: 3, onSubmit: 'Out:SetActive(true)'}}
    - {name: Out, active: false}
)");
    Selector::Current()->selected = At("First");
    Press(Control::Down);
    Press(Control::Confirm);
    Input::FeedText("1.猫猫");
    Step();
    // The limit of 3 counts characters, not bytes, and the fourth is dropped. Backspace likewise
    // removes a whole character.
    EXPECT_EQ(At<TextField>("Field").text, "1.猫");
    Press(Key::Backspace);
    EXPECT_FALSE(At("Out").IsActive());
    Press(Key::Return);
    EXPECT_EQ(At<TextField>("Field").text, "1.");
    EXPECT_TRUE(At("Out").IsActive());
}

TEST_F(WidgetsTest, AnImageFadingInWaitsForItsPictureRatherThanHoldUpTheFrame) {
    Load(R"(
- Canvas: {}
  children:
    - {name: Faint, UiImage: {picture: results/meadow, color: [1, 1, 1, 0.05]}}
    - {name: Plain, UiImage: {picture: results/bits/place}}
)");
    // The count is shared and may already be above zero, so only its growth is compared.
    const int before = Picture::LateReads();
    const Picture& faint = *At<UiImage>("Faint").picture;
    // It is read on another thread, in real time.
    for (int frame = 0; frame < 2000 && !faint.Ready(Picture::Drawn::InPatches); ++frame) {
        Step();
        DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(faint.Ready(Picture::Drawn::InPatches));
    EXPECT_EQ(Picture::LateReads(), before + 1);  // only the plain one held a frame up
}

}  // namespace
}  // namespace talvoro
