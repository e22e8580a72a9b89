/*
 * Runs values from a start to a goal over time. All() owns the states, and a Tween is only a weak
 * handle whose calls do nothing once its state is dead or its target gone. AdvanceTweens steps
 * each playing state: Advance spends the delay, Seek works out and writes the value, and Finish
 * fires the last callback. Dead states are only marked and are erased at the end of that pass. A
 * chain takes its links out of this pass and seeks them itself.
 */
#include "engine/motion/tween.h"

#include <ranges>
#include <utility>

#include "engine/motion/path.h"
#include "engine/motion/tint.h"

namespace talvoro {

struct Tween::State {
    void Advance(float seconds);
    void Seek(double to);
    void Begin();
    void Finish();
    // Endless laps count as infinite only if a lap takes time; with duration 0 there is an end to
    // reach at once.
    double Total() const { return laps < 0 && duration > 0 ? kInfinity : duration * laps; }
    bool IsAlive() const { return !dead && target; }

    Ref<Entity> target;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    // An offset from the start if `relative`, until Begin adds the start to it.
    Vec4 goal{};
    // Of one lap in seconds, or a speed in units a second if `atSpeed`, until Begin turns it into
    // seconds.
    float duration = 0;
    float delay = 0;
    talvoro::Ease ease = kDefaultEase;
    int laps = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool additive = false;
    bool atSpeed = false;
    bool realTime = false;
    bool keep = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onRewind;

    Vec4 from{};
    float reached = 0;  // the eased share last written
    float waited = 0;
    double time = 0;  // over all laps
    bool begun = false;
    bool playing = true;
    bool backwards = false;
    // Kept beside `time` because a tween of no duration is at time 0 both before and after it has
    // run.
    bool atEnd = false;
    bool dead = false;
};

namespace {

using StatePtr = std::shared_ptr<Tween::State>;

// Frame times that should add up to a duration may fall short of it by rounding.
constexpr double kSlack = 1e-5;

std::vector<StatePtr>& All() {
    static std::vector<StatePtr> all;
    return all;
}

// The call may replace itself.
void Call(std::function<void()> call) {
    if (call) call();
}

Tween Start(Ref<Entity> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 goal,
            float seconds) {
    // A missing target gives an empty handle, on which the whole chain of settings can still be
    // called.
    if (!target) return {};
    return Tween(All().emplace_back(std::make_shared<Tween::State>(
        Tween::State{target, std::move(get), std::move(set), goal, std::max(seconds, 0.0f)})));
}

// Every value travels as a Vec4, so that State needs no type of its own; Unpack turns it back.
template <class T>
Vec4 Pack(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else {
        Vec4 packed{};
        for (int i = 0; i < T::length(); ++i) packed[i] = value[i];
        return packed;
    }
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Whole numbers are rounded, not cut off, so 2.6 gives 3.
        return static_cast<T>(std::is_integral_v<T> ? std::round(value.x) : value.x);
    } else {
        return T(value);
    }
}

// One of an object's vectors.
struct Aspect {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr Aspect kPosition{&Object::Position, &Object::SetPosition};
constexpr Aspect kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};

Tween TweenAspect(Ref<Object> object, Aspect aspect, Vec3 to, float seconds) {
    return TweenValue<Vec3>(
        object, [=] { return (*object.*aspect.get)(); },
        [=](Vec3 value) { (*object.*aspect.set)(value); }, to, seconds);
}

Tween TweenAxis(Ref<Object> object, Aspect aspect, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // The vector is read afresh at each write, so that other tweens may move the other axes at
        // the same time.
        Vec3 whole = (*object.*aspect.get)();
        whole[axis] = value;
        (*object.*aspect.set)(whole);
    };
    return TweenValue<float>(
        object, [=] { return (*object.*aspect.get)()[axis]; }, set, to, seconds);
}

Tween TweenBinding(Ref<Component> component, const Binding& binding, Vec4 to, float seconds) {
    return Start(
        component, [=] { return binding.Get(); }, [=](Vec4 value) { binding.Set(value); }, to,
        seconds);
}

// Runs from 0 to `length`, for what works out its own values.
Tween TweenSpan(Ref<Entity> target, float length, std::function<void(float)> set, float seconds) {
    return TweenValue<float>(
        target, [] { return 0.0f; }, std::move(set), length, seconds);
}

struct Link {
    StatePtr state;
    double start;
};

void SeekChain(const std::vector<Link>& links, double time) {
    // Later links let go first, so that the one in play has the last word.
    for (const Link& link : links | std::views::reverse) {
        // A link already back at time 0 is left alone, so it doesn't keep writing its start over
        // the others.
        if (link.start > time && link.state->time > 0 && link.state->target) link.state->Seek(0);
    }
    for (const Link& link : links) {
        // Links that are over are sought too and rest on their goals. Going in order lets a link
        // that begins now read the start its forerunners have left. The target is tested, not
        // IsAlive, since Chain marks its links dead.
        if (link.start <= time && link.state->target) link.state->Seek(time - link.start);
    }
}

}  // namespace

// Runs at the first Seek, after any delay, so the start is the value found then and not the one
// when the tween was made.
void Tween::State::Begin() {
    if (begun) return;
    begun = true;
    from = get();
    if (relative) goal += from;
    // A distance of 6 at speed 2 becomes a duration of 3 seconds.
    if (atSpeed) duration = duration > 0 ? glm::distance(from, goal) / duration : 0;
}

void Tween::State::Seek(double to) {
    Begin();
    atEnd = !backwards && to >= Total() - kSlack;
    time = atEnd ? std::max(Total(), 0.0) : std::max(to, 0.0);
    const double progress = duration > 0 ? time / duration : 0;
    // Rounding up and taking 1 off leaves the very end of a lap in that lap, with share 1. With
    // duration 2, time 2.5 is progress 1.25: lap 1, share 0.25, which Yoyo turns into 0.75 as the
    // lap is odd.
    const int lap = atEnd ? std::max(laps - 1, 0) : std::max<int>(std::ceil(progress) - 1, 0);
    const float share = atEnd ? 1 : static_cast<float>(progress - lap);
    const float next = Eased(ease, loop == Loop::Yoyo && lap % 2 == 1 ? 1 - share : share);
    // `reached` is exchanged here because the additive branch needs both the old share and the
    // new.
    const float last = std::exchange(reached, next);
    // Only the change since the last write is added, so whatever else moves the value is kept:
    // with an offset of 10, going from share 0.3 to 0.5 adds 2.
    if (additive) {
        set(get() + (goal - from) * (next - last));
    } else {
        set(next == 1 ? goal : from + (goal - from) * next);
    }
    // The setter may have killed the tween or its target. Links of a chain are marked dead, so
    // their own onUpdate stays silent.
    if (IsAlive()) Call(onUpdate);
}

void Tween::State::Advance(float seconds) {
    if (!backwards && waited < delay) {
        waited += seconds;
        if (waited < delay) return;
        // What is left over after the delay goes into the movement: with delay 0.5, 0.4 waited and
        // a step of 0.2, it moves on by 0.1.
        seconds = waited - delay;
    }
    const double to = time + (backwards ? -seconds : seconds);
    // Snapping to exactly 0 is what lets the test below see that the start has been reached.
    Seek(backwards && to < kSlack ? 0 : to);
    if (IsAlive() && (backwards ? time == 0 : atEnd)) Finish();
}

void Tween::State::Finish() {
    // Cleared before the callback, so that a callback which restarts the tween sets it again and
    // saves it from being marked dead.
    playing = false;
    Call(backwards ? onRewind : onComplete);
    if (!keep && !playing) dead = true;
}

Tween Tween::Change(const std::function<void(State&)>& change) const {
    if (const auto state = state_.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Ease(talvoro::Ease ease) const {
    return Change([&](State& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Change([&](State& state) { state.delay = seconds; });
}

Tween Tween::Loops(int laps, Loop loop) const {
    return Change([&](State& state) {
        state.laps = laps;
        state.loop = loop;
    });
}

Tween Tween::Relative() const {
    return Change([](State& state) { state.relative = true; });
}

Tween Tween::Additive() const {
    // Relative makes the goal start plus offset, so goal minus start in Seek is just the offset.
    return Relative().Change([](State& state) { state.additive = true; });
}

Tween Tween::AtSpeed() const {
    return Change([](State& state) { state.atSpeed = true; });
}

Tween Tween::RealTime() const {
    return Change([](State& state) { state.realTime = true; });
}

Tween Tween::Keep(bool keep) const {
    return Change([&](State& state) { state.keep = keep; });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return Change([&](State& state) { state.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Change([&](State& state) { state.onComplete = std::move(call); });
}

Tween Tween::OnRewind(std::function<void()> call) const {
    return Change([&](State& state) { state.onRewind = std::move(call); });
}

void Tween::PlayForward() const {
    Change([](State& state) {
        state.backwards = false;
        // At its end there is nothing left to play, so onComplete doesn't fire a second time.
        state.playing = !state.atEnd;
    });
}

void Tween::PlayBackwards() const {
    Change([](State& state) {
        state.backwards = true;
        // Only a tween that has left its start can go back; atEnd covers one with no duration,
        // whose time stays 0.
        state.playing = state.atEnd || state.time > 0;
    });
}

void Tween::Restart() const {
    Change([](State& state) {
        // The delay is waited out again, but `begun` stays set: the tween runs from the start
        // value it first read.
        state.time = state.waited = 0;
        state.backwards = state.atEnd = false;
        state.playing = true;
    });
}

void Tween::Pause() const {
    Change([](State& state) { state.playing = false; });
}

void Tween::Kill() const {
    Change([](State& state) { state.dead = true; });
}

bool Tween::IsAlive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && state_.lock()->playing;
}

// Joins the links into one tween over their summed times. Delay 0.5 with duration 1, then no delay
// with duration 2, start at 0.5 and 1.5 and last 3.5 in all. The links' delays become gaps, and
// their onComplete doesn't fire, as Seek never calls Finish.
Tween Tween::Chain(Ref<Entity> target, const std::vector<Tween>& links) {
    std::vector<Link> chain;
    double end = 0;
    for (const Tween& link : links) {
        if (!link.IsAlive()) continue;
        const StatePtr state = link.state_.lock();
        state->dead = true;  // from now on only the chain moves it
        chain.push_back({state, end + state->delay});
        end += state->delay + state->Total();
    }
    const float length = static_cast<float>(end);
    const auto seek = [chain](float time) { SeekChain(chain, time); };
    // Linear, so that the span's value is the time in seconds; each link applies its own ease.
    return TweenSpan(target, length, seek, length).Ease(talvoro::Ease::Linear);
}

// The type_identity wrappers leave T to be deduced from `to` alone, so lambdas can be passed for
// the two functions.
template <class T>
Tween TweenValue(Ref<Entity> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Start(
        target, [get = std::move(get)] { return Pack(get()); },
        [set = std::move(set)](Vec4 value) { set(Unpack<T>(value)); }, Pack(to), seconds);
}

// The template's body is in this file, so a further value type needs its own line here for other
// files to link.
template Tween TweenValue(Ref<Entity>, std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenValue(Ref<Entity>, std::function<float()>, std::function<void(float)>, float,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Color()>, std::function<void(Color)>, Color,
                          float);

Tween MoveTo(Ref<Object> object, Vec3 position, float seconds) {
    return TweenAspect(object, kPosition, position, seconds);
}

Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds) {
    return MoveTo(object, offset, seconds).Relative();
}

Tween MoveXTo(Ref<Object> object, float x, float seconds) {
    return TweenAxis(object, kPosition, 0, x, seconds);
}

Tween LocalMoveXTo(Ref<Object> object, float x, float seconds) {
    return TweenAxis(object, kLocalPosition, 0, x, seconds);
}

Tween LocalMoveYTo(Ref<Object> object, float y, float seconds) {
    return TweenAxis(object, kLocalPosition, 1, y, seconds);
}

Tween RotateTo(Ref<Object> object, Vec3 localAngles, float seconds) {
    return TweenAspect(object, {&Object::UnwrappedAngles, &Object::SetLocalAngles}, localAngles,
                       seconds);
}

Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds) {
    return TweenAspect(object, {&Object::LocalScale, &Object::SetLocalScale}, scale, seconds);
}

Tween MoveAlong(Ref<Object> object, Path localPath, float seconds) {
    const float length = localPath.Length();
    const auto place = [object, path = std::move(localPath)](float distance) {
        // The tween counts distance rather than a share, so that AtSpeed can find the duration
        // from the path's length.
        object->SetLocalPosition(path.At(Progress(distance, path.Length())));
    };
    return TweenSpan(object, length, place, seconds);
}

Tween FadeTo(Ref<Component> component, float alpha, float seconds) {
    if (!component) return {};
    return TweenBinding(component, BindAlpha(*component), Vec4(alpha), seconds);
}

void KillTweens(Ref<Entity> target) {
    for (const StatePtr& state : All()) {
        // Only marked, not erased, because a callback may call this while AdvanceTweens is going
        // through the list.
        if (state->target.GetHandle() == target.GetHandle()) state->dead = true;
    }
}

void AdvanceTweens() {
    // Callbacks may add tweens; those wait for the next frame.
    for (std::size_t i = 0, count = All().size(); i < count; ++i) {
        // The list may grow and move its pointers during a callback, hence the index; the state
        // itself stays where it is.
        Tween::State& state = *All()[i];
        const float seconds = state.realTime ? Clock::RealDelta() : Clock::Delta();
        if (state.playing && seconds > 0 && state.IsAlive()) state.Advance(seconds);
    }
    // This also drops tweens whose target has gone, without firing their callbacks.
    std::erase_if(All(), [](const StatePtr& state) { return !state->IsAlive(); });
}

}  // namespace talvoro
