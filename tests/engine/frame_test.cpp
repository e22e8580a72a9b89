#include "engine/frame.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/game_frames.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/window.h"
#include "engine/scene/schema.h"
#include "support/stage.h"

namespace talvoro {

// Writes down, one letter a game frame, what its ticks see of the jump: Pressed, held, Released
// or idle.
class JumpWatch : public Component {
public:
    static inline std::string seen;

    void OnTick() override {
        if (Input::Pressed(Control::Jump)) {
            seen += 'P';
        } else if (Input::Released(Control::Jump)) {
            seen += 'R';
        } else {
            seen += Input::Held(Control::Jump) ? 'h' : '.';
        }
    }
};

// The same for the focus: Lost, Gained or nothing heard before its ticks.
class FocusWatch : public Component {
public:
    static inline std::string seen;

    void OnFocus(bool focused) override { heard_ += focused ? 'G' : 'L'; }
    void OnTick() override { seen += heard_.empty() ? "." : std::exchange(heard_, {}); }

private:
    std::string heard_;
};

namespace {

class PlayFrameTest : public Stage {
protected:
    PlayFrameTest() {
        Register<JumpWatch, FocusWatch>();
        const Ref<Object> watcher = Object::Create();
        watcher->Add<JumpWatch>();
        watcher->Add<FocusWatch>();
        JumpWatch::seen.clear();
        FocusWatch::seen.clear();
    }

    // Plays `seconds` at that many drawn frames a second, as a player's input would come: each
    // press, at its time, in the drawn frame in which it falls.
    static void PlayAt(double perSecond, double seconds,
                       const std::vector<std::pair<double, bool>>& presses) {
        auto next = presses.begin();
        for (double frame = 0; frame < std::round(seconds * perSecond); ++frame) {
            const double end = (frame + 1) / perSecond;
            for (; next != presses.end() && next->first < end; ++next) {
                Input::FeedTime(next->first - frame / perSecond);
                Input::Feed(Control::Jump, next->second);
            }
            PlayFrame(static_cast<float>(1 / perSecond));
        }
    }
};

TEST_F(PlayFrameTest, APressAndAReleaseInOneLongFrameLandInTheGameFramesInWhichTheyFell) {
    Input::FeedTime(0.02);
    Input::Feed(Control::Jump, true);
    Input::FeedTime(0.04);
    Input::Feed(Control::Jump, false);
    PlayFrame(0.1f);
    EXPECT_EQ(JumpWatch::seen, ".PR...");

    JumpWatch::seen.clear();
    Input::FeedTime(0.001);
    Input::Feed(Control::Jump, true);
    Input::FeedTime(0.002);
    Input::Feed(Control::Jump, false);
    PlayFrame(kGameFrame * 2);
    EXPECT_EQ(JumpWatch::seen, "PR") << "a tap shorter than a game frame is held for one";
}

TEST_F(PlayFrameTest, AChangeOfFocusComesInTheGameFrameInWhichItFell) {
    PlayFrame(kGameFrame);  // the watch starts
    FocusWatch::seen.clear();
    Input::FeedTime(0.02);
    Device::FeedFocus(false);
    Input::FeedTime(0.04);
    Device::FeedFocus(true);
    PlayFrame(0.1f);
    EXPECT_EQ(FocusWatch::seen, ".LG...");
}

// As a real window's pump takes them in. SDL stamps an event with the whole millisecond in which
// it queues it, which is within the pump, a whole drawn frame after the pump before.
TEST_F(PlayFrameTest, WhatTheWindowTakesInShowsInTheFirstGameFrameOfItsDrawnFrame) {
    Window::OpenOffscreen();
    const auto sendSpace = [](bool down) {
        SDL_Event event{.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                                .state = static_cast<Uint8>(down),
                                .keysym = {SDL_SCANCODE_SPACE}}};
        SDL_PushEvent(&event);  // which stamps it now
    };
    // Pump by pump, keys down and up: a press, its release, and a tap.
    const std::vector<std::string> pumps = {"", "d", "", "u", "", "du", "", ""};
    for (const auto& [perSecond, shown] :
         {std::pair{60, ".PhR.PR."}, std::pair{30, "..PhhhR...PR...."}}) {
        JumpWatch::seen.clear();
        for (const std::string& pump : pumps) {
            // The pacer's wait, while the player acts.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / perSecond + 1));
            for (const char key : pump) sendSpace(key == 'd');
            Window::PumpEvents();
            PlayFrame(1.0f / static_cast<float>(perSecond));
        }
        EXPECT_EQ(JumpWatch::seen, shown) << perSecond << " drawn frames a second";
    }
}

TEST_F(PlayFrameTest, WhatIsFedAheadKeepsItsTimeThroughShortDrawnFrames) {
    Input::FeedTime(kGameFrame * 3);
    Input::Feed(Control::Jump, true);
    for (int frame = 0; frame < 5; ++frame) PlayFrame(kGameFrame / 2);
    PlayFrame(kGameFrame * 2.5f);
    EXPECT_EQ(JumpWatch::seen, "...Ph");
}

TEST_F(PlayFrameTest, APressHoldsForTheSameGameFramesAtEveryRate) {
    // One press on the game frames' beat, and one off it.
    const std::vector<std::pair<double, bool>> presses = {
        {0.1, true}, {0.3, false}, {0.51, true}, {0.71, false}};
    std::string atSixty;
    for (const double perSecond : {60, 24, 30, 45, 75, 100, 144}) {
        JumpWatch::seen.clear();
        PlayAt(perSecond, 1, presses);
        if (perSecond == 60) atSixty = JumpWatch::seen;
        EXPECT_EQ(JumpWatch::seen, atSixty) << perSecond << " drawn frames a second";
    }
    EXPECT_EQ(atSixty.find('P'), 6u);
    EXPECT_EQ(atSixty.find('R'), 18u) << "0.2 s is 12 game frames";
    EXPECT_EQ(atSixty.rfind('R') - atSixty.rfind('P'), 12u);
}

TEST_F(PlayFrameTest, WhatCameInAStallPastItsLongestComesAtItsEndAndDoesNotPlayOn) {
    Input::FeedTime(0.1);
    Input::Feed(Control::Jump, true);
    Input::FeedTime(0.2);
    Input::Feed(Control::Jump, false);
    for (double at = 0.5; at < 0.9; at += 0.05) {
        Input::FeedTime(at);
        Input::Feed(Control::Jump, !Input::Held(Control::Jump) && std::lround(at * 20) % 2 == 0);
    }
    PlayFrame(2);
    EXPECT_EQ(JumpWatch::seen, "......PhhhhhR.......") << "it counts as Clock::kLongestFrame";
    PlayFrame(kGameFrame * 6);
    EXPECT_EQ(JumpWatch::seen.substr(20), "PRPR..");
}

}  // namespace
}  // namespace talvoro
