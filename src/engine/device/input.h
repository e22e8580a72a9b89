#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace talvoro {

// What the player means, whichever key or pad button said it. One key may stand for two controls:
// a pad's bottom face button is both Jump and Confirm. Back is the pad's way out of a panel: like
// Menu, but it never opens one.
enum class Control { Left, Right, Up, Down, Jump, Switch, Interact, Confirm, Menu, Back, Count };

// The keys that are read as themselves, by text fields and developer aids.
enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    F1,
    Q,
    Digit1,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Count
};

// A touch, or the mouse while its left button is down. It is listed from the frame in which it
// `began` to the frame in which it `ended`, and those are never the same frame.
struct Finger {
    std::int64_t id = 0;
    Vec2 position{};  // in the picture's pixels, from the bottom left
    bool began = false;
    bool ended = false;
};

inline constexpr std::int64_t kMouseFinger = -1;

enum class InputKind { Keyboard, Pad, Mouse, Touch };

// The player's input, the same for every reader throughout a frame. A press shows in exactly one
// frame. A tap shorter than a frame is held for one frame and released in the next.
namespace Input {

bool Held(Control control);
bool Pressed(Control control);
bool Released(Control control);

bool Held(Key key);
bool Pressed(Key key);

// Any key, pad button or finger went down in this frame.
bool AnyPressed();

// The four directions as -1, 0 or 1 on each axis. Of two opposites held, the later one wins.
Vec2 Direction();

std::span<const Finger> Fingers();
bool MousePressed();
Vec2 MousePosition();
float Wheel();  // notches turned in this frame; positive is away from the player

// The UTF-8 text typed in this frame.
const std::string& TypedText();

// Lets an input method compose text (and show its window) instead of passing keys on.
void SetTextComposition(bool enabled);

// What the player used last, for choosing which prompts to show.
InputKind LastUsed();

// "left", "jump" and so on.
std::optional<Control> ControlNamed(std::string_view name);

// Takes in what was fed to happen before `until`, in seconds after the end of the drawn frame
// before, and by default all that was fed. Device::BeginFrame calls it.
void BeginFrame(double until = std::numeric_limits<double>::infinity());

// The drawn frame that took `seconds` and counted as `counted` (less after a stall) is over. What
// happened in the time that it didn't count comes at its end, what was fed for later keeps its
// time, and the feeding time goes back to 0.
void EndDrawnFrame(double seconds, double counted);

// What is fed from now on happened this many seconds after the end of the drawn frame before, so
// that it comes in the game frame in which it fell.
void FeedTime(double seconds);

// Feeding: the window's events come in here, and so do those of tests and the playtest tool.
// Whatever is fed shows from the next frame on.
void Feed(Control control, bool down);
void Feed(Key key, bool down);
void FeedFinger(std::int64_t id, Vec2 position, bool down);  // down again moves it
void FeedMouseMove(Vec2 position);
void FeedWheel(float notches);
void FeedText(std::string_view text);
void FeedAnyPress();
void FeedKind(InputKind kind);

// For what isn't input but must keep step with it, such as a change of focus: `happen` runs as
// the game frame in which it fell takes in its input.
void FeedLater(std::function<void()> happen);

}  // namespace Input
}  // namespace talvoro
