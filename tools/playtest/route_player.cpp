#include "route_player.h"

#include <fmt/core.h>

#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace talvoro {
namespace {

using Kind = RouteStep::Kind;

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
    for (const RouteStep& step : route) {
        place_ = step.source;
        Perform(step);
    }
    play_.Quit();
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
            Step(std::max(1, play_.FramesIn(step.seconds)));
            return Feed(step.control, false);
        case Kind::Tap:
            return Tap(step.name);
        case Kind::Blur:
            Device::FeedFocus(false);
            Step();
            Device::FeedFocus(true);
            return Step();
        case Kind::Wait:
            return Step(play_.FramesIn(step.seconds));
        case Kind::Until:
            return WaitUntil(step);
        case Kind::Expect:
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

void RoutePlayer::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        play_.Step();
        for (const RouteStep* rule : forbidden_) {
            if (rule->condition.Holds()) throw PlayFailure("it broke " + rule->source);
        }
    }
}

void RoutePlayer::Feed(Control control, bool down) const {
    if (noSwitch_ && control == Control::Switch) return;
    Input::Feed(control, down);
}

void RoutePlayer::Tap(const std::string& name) {
    const auto position = PlaceOnScreen(name);
    if (!position) throw PlayFailure("nothing on the screen is called " + name);
    for (const bool down : {true, false}) {
        Input::FeedFinger(0, *position, down);
        Step();
    }
}

void RoutePlayer::WaitUntil(const RouteStep& step) {
    for (int left = play_.FramesIn(step.seconds); !step.condition.Holds(); --left) {
        if (left == 0) throw PlayFailure(fmt::format("still not so after {} s", step.seconds));
        Step();
    }
}

}  // namespace talvoro
