/*
 * Collects input changes as they are fed and shows them to the game one frame at a time. The
 * feeding functions pass their changes as closures to Later, which files them in `waiting` under
 * the current feeding time. BeginFrame runs the closures that are due, then moves buttons,
 * direction and fingers on by one step; what the readers return stays put until its next call.
 * EndDrawnFrame shifts the times still waiting to the new start.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace talvoro::Input {
namespace {

// Shows the changes fed to it one to a frame, so that none is lost between two frames.
class Button {
public:
    // The backlog counts changes not yet shown, and its parity tells whether held_ still differs
    // from fed_. So at 4 another change takes it to 3 rather than 5: both are odd, and held_ still
    // ends up equal to fed_.
    void Feed(bool down) {
        if (down == fed_) return;
        fed_ = down;
        // Hammering a key during a stall mustn't play on long after it.
        backlog_ += backlog_ < kLongestBacklog ? 1 : -1;
    }

    void Advance() {
        changed_ = backlog_ > 0;
        if (changed_) {
            --backlog_;
            held_ = !held_;
        }
    }

    bool Held() const { return held_; }
    bool Pressed() const { return changed_ && held_; }
    bool Released() const { return changed_ && !held_; }

private:
    static constexpr int kLongestBacklog = 4;

    int backlog_ = 0;
    bool fed_ = false;
    bool held_ = false;
    bool changed_ = false;
};

// Id needs enumerators that run from 0 with Count last, since Count is the array's size.
template <class Id>
struct Buttons : std::array<Button, static_cast<size_t>(Id::Count)> {
    Button& Of(Id id) { return (*this)[static_cast<size_t>(id)]; }

    // True when one of them went down.
    bool Advance() {
        bool pressed = false;
        // Goes on after a press is found, since each button has its own backlog to move.
        for (Button& button : *this) {
            button.Advance();
            pressed |= button.Pressed();
        }
        return pressed;
    }
};

struct FingerEvent {
    std::int64_t id;
    Vec2 position;
    bool down;
};

// What lasts for one frame only.
struct Impulses {
    std::string text;
    float wheel = 0;
    bool anyPress = false;
};

Buttons<Control> controls;
Buttons<Key> keys;
Vec2 direction{};
std::vector<Finger> fingers;
std::deque<FingerEvent> fingerEvents;
Impulses fed;
Impulses current;
Vec2 fedMouse{};
Vec2 mouse{};
InputKind lastUsed = InputKind::Keyboard;

// What was fed, kept until the game frame in which it happened.
struct Timed {
    double time;  // seconds after the end of the drawn frame before
    std::function<void()> feed;
};
std::vector<Timed> waiting;  // by time, and as fed
double feedTime = 0;

// Equal times keep the order of feeding: with 0, 0.01 and 0.02 waiting, another 0.01 goes in
// third. A release fed right after its press therefore stays behind it.
void Later(std::function<void()> feed) {
    const auto place = std::ranges::upper_bound(waiting, feedTime, {}, &Timed::time);
    waiting.insert(place, {feedTime, std::move(feed)});
}

// A hair before the end of the game frame, so that what is fed for its start lands in it, and not
// in the one before, whatever the rounding of the drawn frames' lengths.
constexpr double kEarlier = 1e-4;

void TakeIn(double until) {
    const auto due = std::ranges::find_if(
        waiting, [until](const Timed& timed) { return timed.time >= until - kEarlier; });
    // Taken out of `waiting` before they run, because a closure may feed something itself, and
    // that insertion would invalidate the iterators.
    std::vector<Timed> now(std::make_move_iterator(waiting.begin()), std::make_move_iterator(due));
    waiting.erase(waiting.begin(), due);
    for (Timed& timed : now) timed.feed();
}

// Needs the buttons already advanced for this frame. With Left held, pressing Right gives 1; while
// both stay held, `before` keeps it at 1; letting Right go gives 0 - 1 = -1. Two opposites pressed
// in the same frame give the positive one.
float Axis(Control negative, Control positive, float before) {
    if (Pressed(positive)) return 1;
    if (Pressed(negative)) return -1;
    if (Held(positive) && Held(negative)) return before;
    return static_cast<float>(Held(positive) - Held(negative));
}

// False when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
    const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
    if (finger == fingers.end()) {
        if (event.down) {
            fingers.push_back({.id = event.id, .position = event.position, .began = true});
            current.anyPress = true;
        }
        return true;
    }
    // A new touch with the id of an ended one waits until that one is erased. A down, up and down
    // fed together show as began, ended and began in three successive frames.
    if (finger->ended || (finger->began && !event.down)) return false;
    finger->position = event.position;
    finger->ended = !event.down;
    return true;
}

void AdvanceFingers() {
    std::erase_if(fingers, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : fingers) {
        finger.began = false;
    }
    // The first event that has to wait holds back all behind it, those of other fingers too, so
    // the order stays.
    while (!fingerEvents.empty() && Apply(fingerEvents.front())) {
        fingerEvents.pop_front();
    }
}

}  // namespace

bool Held(Control control) {
    return controls.Of(control).Held();
}
bool Pressed(Control control) {
    return controls.Of(control).Pressed();
}
bool Released(Control control) {
    return controls.Of(control).Released();
}
bool Held(Key key) {
    return keys.Of(key).Held();
}
bool Pressed(Key key) {
    return keys.Of(key).Pressed();
}
bool AnyPressed() {
    return current.anyPress;
}
Vec2 Direction() {
    return direction;
}
std::span<const Finger> Fingers() {
    return fingers;
}
Vec2 MousePosition() {
    return mouse;
}
float Wheel() {
    return current.wheel;
}
const std::string& TypedText() {
    return current.text;
}
InputKind LastUsed() {
    return lastUsed;
}

bool MousePressed() {
    return std::ranges::any_of(fingers,
                               [](const Finger& f) { return f.id == kMouseFinger && f.began; });
}

std::optional<Control> ControlNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Control> kNames[] = {
        {"left", Control::Left},         {"right", Control::Right},     {"up", Control::Up},
        {"down", Control::Down},         {"jump", Control::Jump},       {"switch", Control::Switch},
        {"interact", Control::Interact}, {"confirm", Control::Confirm}, {"menu", Control::Menu},
        {"back", Control::Back},
    };
    for (const auto& [known, control] : kNames) {
        if (known == name) return control;
    }
    return std::nullopt;
}

void BeginFrame(double until) {
    TakeIn(until);
    // Comes after TakeIn, which fills `fed`, and before the steps that add their presses to
    // `current`.
    current = std::exchange(fed, {});
    mouse = fedMouse;
    current.anyPress |= controls.Advance();
    current.anyPress |= keys.Advance();
    direction = {Axis(Control::Left, Control::Right, direction.x),
                 Axis(Control::Down, Control::Up, direction.y)};
    AdvanceFingers();
}

void EndDrawnFrame(double seconds, double counted) {
    for (Timed& timed : waiting) {
        if (timed.time > seconds) {
            timed.time -= seconds;
        } else {
            // With 0.5 seconds counted as 0.1, a time of 0.3 becomes 0, 0.04 becomes -0.06, and
            // 0.6 in the branch above becomes 0.1, so the list stays sorted.
            timed.time = std::min(timed.time, counted) - counted;
        }
    }
    feedTime = 0;
}

void FeedTime(double seconds) {
    feedTime = std::max(seconds, 0.0);
}

void Feed(Control control, bool down) {
    Later([=] { controls.Of(control).Feed(down); });
}
void Feed(Key key, bool down) {
    Later([=] { keys.Of(key).Feed(down); });
}

void FeedFinger(std::int64_t id, Vec2 position, bool down) {
    Later([=] {
        fingerEvents.push_back({id, position, down});
        if (id == kMouseFinger) fedMouse = position;
    });
}

void FeedMouseMove(Vec2 position) {
    Later([=] { fedMouse = position; });
}
void FeedWheel(float notches) {
    Later([=] { fed.wheel += notches; });
}
void FeedText(std::string_view text) {
    // Copied, since the caller's characters may be gone when the closure runs.
    Later([text = std::string(text)] { fed.text += text; });
}
void FeedAnyPress() {
    Later([] { fed.anyPress = true; });
}
void FeedKind(InputKind kind) {
    Later([=] { lastUsed = kind; });
}
void FeedLater(std::function<void()> happen) {
    Later(std::move(happen));
}

}  // namespace talvoro::Input
