/*
 * Feeds controls, fingers and SDL events to Input and checks what each frame shows of them. What
 * is fed waits until Input::BeginFrame, so a test feeds first and then steps frames, mostly
 * through Watch, which spells a control's state as one letter a frame. Input keeps its state
 * between calls, so each expectation builds on what was fed before.
 */
#include "engine/device/input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/device/sdl_input.h"

namespace talvoro {
namespace {

// One letter a frame: Pressed, held, Released or idle.
std::string Watch(Control control, int frames) {
    std::string seen;
    for (int frame = 0; frame < frames; ++frame) {
        Input::BeginFrame();
        if (Input::Pressed(control)) {
            // A '?' stands for a contradiction, pressed but not held or released but still held,
            // and matches no expected string.
            seen += Input::Held(control) ? 'P' : '?';
        } else if (Input::Released(control)) {
            seen += Input::Held(control) ? '?' : 'R';
        } else {
            seen += Input::Held(control) ? 'h' : '.';
        }
    }
    return seen;
}

void Tap(Control control) {
    Input::Feed(control, true);
    Input::Feed(control, false);
}

void SendKey(SDL_Scancode code, bool down) {
    SDL_Event event{
        .key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {code}}};
    SdlInput::Handle(event, nullptr);
}

void SendStick(float x) {
    // The pad number 3 has to be the one that is unplugged at the end of the stick's test.
    SDL_Event event{.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                              .which = 3,
                              .axis = SDL_CONTROLLER_AXIS_LEFTX,
                              .value = static_cast<Sint16>(x * 32767)}};
    SdlInput::Handle(event, nullptr);
}

TEST(Input, APressShowsInOneFrameHoweverShortOrLong) {
    Input::Feed(Control::Jump, true);
    EXPECT_FALSE(Input::Held(Control::Jump)) << "the frame under way doesn't change";
    EXPECT_EQ(Watch(Control::Jump, 3), "Phh");
    Input::Feed(Control::Jump, false);
    EXPECT_EQ(Watch(Control::Jump, 2), "R.");

    Tap(Control::Jump);
    // Press and release came before one frame, so the release is put off to the next, or the tap
    // would never show.
    EXPECT_EQ(Watch(Control::Jump, 3), "PR.");

    for (int i = 0; i < 50; ++i) Tap(Control::Jump);
    // Of 50 taps two are played, over four frames, and the rest are dropped.
    EXPECT_EQ(Watch(Control::Jump, 6), "PRPR..") << "a stall's taps don't play on";
}

TEST(Input, TheLaterOfTwoOppositeDirectionsWins) {
    Input::Feed(Control::Right, true);
    Input::BeginFrame();
    Input::Feed(Control::Left, true);
    Watch(Control::Left, 3);
    EXPECT_EQ(Input::Direction(), Vec2(-1, 0));
    Input::Feed(Control::Left, false);
    Input::BeginFrame();
    // Right was never let go, so it counts again once Left is up.
    EXPECT_EQ(Input::Direction(), Vec2(1, 0));
}

TEST(Input, AQuickTouchBeginsAndEndsInDifferentFramesBesideAHeldFinger) {
    Input::FeedFinger(1, {10, 10}, true);
    Input::FeedFinger(2, {50, 50}, true);
    // Finger 2 is already up before the frame begins, yet it shows as begun in that frame, as
    // ended in the next and is gone in the third.
    Input::FeedFinger(2, {51, 50}, false);
    Input::BeginFrame();
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_TRUE(Input::Fingers()[1].began && !Input::Fingers()[1].ended);
    EXPECT_TRUE(Input::AnyPressed());

    // Feeding a finger that is already down moves it and doesn't count as a new press.
    Input::FeedFinger(1, {20, 10}, true);
    Input::BeginFrame();
    EXPECT_TRUE(!Input::Fingers()[1].began && Input::Fingers()[1].ended);
    EXPECT_FALSE(Input::AnyPressed());

    Input::BeginFrame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].position, Vec2(20, 10));
}

TEST(Input, AControlIsHeldUntilTheLastOfItsKeysIsUp) {
    SendKey(SDL_SCANCODE_D, true);
    SendKey(SDL_SCANCODE_RIGHT, true);
    SendKey(SDL_SCANCODE_D, false);
    EXPECT_EQ(Watch(Control::Right, 3), "Phh");
    SendKey(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(Watch(Control::Right, 1), "R");
}

TEST(Input, AStickHasADeadZoneAndAnUnpluggedPadLetsGo) {
    std::string seen;
    // The control goes on at 0.45 but not at 0.2. It stays on at 0.38 and goes off at 0.1.
    for (const float x : {0.2f, 0.45f, 0.38f, 0.42f, 0.1f, 1.0f}) {
        SendStick(x);
        seen += Watch(Control::Right, 1);
    }
    EXPECT_EQ(seen, ".PhhRP");

    // The stick was last at 1, and no event brings it back to the middle: the removal itself has
    // to release the control.
    SdlInput::Handle({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = 3}}, nullptr);
    EXPECT_EQ(Watch(Control::Right, 2), "R.");
}

}  // namespace
}  // namespace talvoro
