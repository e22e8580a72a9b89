#include "route_player.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "cat/controller/player_control.h"
#include "engine/core/clock.h"
#include "engine/core/game_frames.h"
#include "engine/frame.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

using Kind = RouteStep::Kind;

constexpr float kLongestReturn = 10;  // seconds from a death to having the cat again
constexpr float kSwitchCooldown = 1;  // seconds
constexpr float kLineUp = 0.1f;       // units: nearer than this is where the cat was
constexpr float kPatience = 0.37f;    // seconds more of waiting before each further try
constexpr int kRounds = 16;           // tries before the waits start again, a little later
constexpr float kFiner = 0.12f;       // seconds

// Thrown from within a step when the cat is to die and play a stretch again.
struct Rewind {
    StretchStart stretch;
};

void CollectActive(Object& object, const std::string& ending, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (('/' + object.Path()).ends_with(ending)) found.push_back(&object);
    for (Object* child : object.ChildList()) {
        CollectActive(*child, ending, found);
    }
}

// The middle of the UI object whose path ends in `name`. Of several, it is one that isn't covered.
std::optional<Vec2> PlaceOnScreen(const std::string& name) {
    std::vector<Object*> found;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        CollectActive(canvas->Owner(), '/' + name, found);
    }
    std::optional<Vec2> place;
    for (const Object* object : found) {
        place = ToPixels(*object, RectOf(*object).Centre());
        const Ref<Object> hit = HitTest(*place);
        if (hit && hit->IsWithin(*object)) break;
    }
    return place;
}

}  // namespace

void RoutePlayer::Play(std::span<const RouteStep> route) {
    if (route.empty() || route.front().kind != Kind::Scene) play_.Begin();
    for (size_t index = 0; index < route.size();) {
        place_ = route[index].source;
        if (retries_) retries_->BeforeStep(index, held_);
        std::optional<StretchStart> again;
        try {
            Perform(route[index]);
            ++index;
            continue;
        } catch (const Rewind& rewind) {
            again = rewind.stretch;
        } catch (const PlayFailure&) {
            if (retries_) again = retries_->TryAgain();
            if (!again) throw;
        }
        index = DieAndComeBack(*again);
        if (route[index].kind == Kind::Scene) ++index;
        replayedFrom_ = route[index].source;
    }
    if (retries_) CheckEveryStretchWasRetried(*retries_);
    play_.Quit();
}

std::string RoutePlayer::Place() const {
    if (!retries_ || !retries_->Replaying()) return place_;
    return fmt::format(
        "{}\n  played again from {} after {} deaths in the stretch from checkpoint {}", place_,
        replayedFrom_, retries_->Deaths(), retries_->Checkpoint());
}

void RoutePlayer::Perform(const RouteStep& step) {
    switch (step.kind) {
        case Kind::Scene:
            return play_.BeginIn(step.name, step.checkpoint);
        case Kind::Hold:
            return Feed(step.control, true);
        case Kind::Release:
            return Feed(step.control, false);
        case Kind::Press:
            Feed(step.control, true);
            Wait(std::max(step.seconds, kGameFrame));  // alone, the shortest press
            return Feed(step.control, false);
        case Kind::Tap:
            return Tap(step.name);
        case Kind::Blur:
            FeedFocus(false);
            Wait(kGameFrame);
            CatchUp();
            FeedFocus(true);
            return Wait(kGameFrame);
        case Kind::Wait:
            return Wait(step.seconds);
        case Kind::Until:
            return WaitUntil(step);
        case Kind::Expect:
            CatchUp();
            if (!step.condition.Holds()) throw PlayFailure("it isn't so");
            return;
        case Kind::Never:
            return forbidden_.push_back(&step);
        case Kind::Shot:
            return play_.Shoot(step.name);
        case Kind::Print:
            return fmt::print("{}\n  {}\n", step.source, FieldsAsJson());
    }
}

void RoutePlayer::Step(int frames, bool gameFrame) {
    for (int frame = 0; frame < frames; ++frame) {
        gameFrame ? play_.StepGameFrame() : play_.Step();
        for (const RouteStep* rule : forbidden_) {
            if (rule->condition.Holds()) throw PlayFailure("it broke " + rule->source);
        }
        if (!retries_) continue;
        if (const auto stretch = retries_->DueNow()) throw Rewind{*stretch};
    }
}

// The route's seconds are counted in game frames, so that they mean the same at every --fps;
// drawn frames are stepped up to the one in which the time falls, as a player's would be.
void RoutePlayer::Wait(float seconds) {
    due_ =
        std::max(due_, Clock::Frame()) + std::max(0L, std::lround(seconds * kGameFramesPerSecond));
    while (SecondsToDue() > play_.FrameLeft() - Playthrough::kRounding &&
           !Device::IsQuitRequested()) {
        Step();
    }
}

// Above 60 drawn frames a second the game frame of the time waited for may be yet to run, and a
// condition mustn't be judged before it has.
void RoutePlayer::CatchUp() {
    while (Clock::Frame() < due_ && !Device::IsQuitRequested()) Step(1, /*gameFrame*/ true);
}

double RoutePlayer::SecondsToDue() const {
    return static_cast<double>(due_ - Clock::Frame()) * kGameFrame - UnrunTime();
}

void RoutePlayer::Feed(Control control, bool down) {
    if (noSwitch_ && control == Control::Switch) return;
    Input::FeedTime(SecondsToDue());
    Input::Feed(control, down);
    held_[static_cast<size_t>(control)] = down;
}

void RoutePlayer::FeedFocus(bool focused) {
    Input::FeedTime(SecondsToDue());
    Device::FeedFocus(focused);
}

// The cat dies as a hazard would kill it, unless one just did, and the player, with the cat back
// at the checkpoint, takes up the route where it was when the cat reached it.
size_t RoutePlayer::DieAndComeBack(const StretchStart& stretch) {
    for (size_t control = 0; control < held_.size(); ++control) {
        if (held_[control]) Feed(static_cast<Control>(control), false);
    }
    GameManager::Instance().KillPlayer();
    const auto back = [] {
        const GameManager* hub = GameManager::Existing();
        return hub && !hub->playerIsDead && hub->input && hub->input->inputAvailable;
    };
    for (int left = play_.FramesIn(kLongestReturn); !back(); --left) {
        if (left == 0) throw PlayFailure("the cat never came back after a death");
        play_.Step();
    }
    // Into the world of the stretch, trying again for a while where the switch is refused, and
    // then waiting out its cooldown, which the route's next switch would run into.
    if (GameManager::Instance().IsOutside != stretch.outside) {
        for (int left = play_.FramesIn(2);
             GameManager::Instance().IsOutside != stretch.outside && left > 0; --left) {
            Feed(Control::Switch, left % 15 == 0);
            play_.Step();
        }
        Feed(Control::Switch, false);
        for (int frame = play_.FramesIn(kSwitchCooldown); frame > 0; --frame) play_.Step();
    }
    // On the ground, back to where the cat was, as a player lines up the next try.
    const auto gap = [&] { return *stretch.ground - GameManager::Instance().Player->Position().x; };
    if (stretch.ground && std::abs(gap()) > kLineUp) {
        const float way = Sign(gap());
        const Control key = way > 0 ? Control::Right : Control::Left;
        Feed(key, true);
        for (int left = play_.FramesIn(2); left > 0 && gap() * way > 0; --left) play_.Step();
        Feed(key, false);
    }
    // A try that failed is tried again a little later: what cycles is then elsewhere. The waits
    // go up in coarse steps, and then again from a little later, to find narrow chances.
    const int tries = retries_->Deaths() - 1;
    const int round = tries / kRounds;
    const int wait = play_.FramesIn(kPatience * static_cast<float>(tries % kRounds) +
                                    kFiner * static_cast<float>(round));
    for (int frame = 0; frame < wait; ++frame) play_.Step();
    for (size_t control = 0; control < held_.size(); ++control) {
        if (stretch.held[control]) Feed(static_cast<Control>(control), true);
    }
    return stretch.step;
}

void RoutePlayer::CheckEveryStretchWasRetried(const Retries& retries) {
    const std::set<int> missed = retries.Missed();
    if (!missed.empty()) {
        throw PlayFailure(fmt::format("the cat never died in the stretch from checkpoint {}",
                                      fmt::join(missed, ", ")));
    }
    fmt::print("{} checkpoints played again after a death\n", retries.Retried());
}

void RoutePlayer::Tap(const std::string& name) {
    const auto position = PlaceOnScreen(name);
    if (!position) throw PlayFailure("nothing on the screen is called " + name);
    for (const bool down : {true, false}) {
        Input::FeedTime(SecondsToDue());
        Input::FeedFinger(0, *position, down);
        Wait(kGameFrame);
    }
}

// Judged at each game frame, as the route's times are exact.
void RoutePlayer::WaitUntil(const RouteStep& step) {
    CatchUp();
    const std::int64_t end = Clock::Frame() + std::lround(step.seconds * kGameFramesPerSecond);
    while (!step.condition.Holds()) {
        if (Clock::Frame() >= end || Device::IsQuitRequested()) {
            throw PlayFailure(fmt::format("still not so after {} s", step.seconds));
        }
        Step(1, /*gameFrame*/ true);
    }
}

}  // namespace talvoro
