/*
 * Decides when a waiting coroutine goes on. Each sequence keeps what it awaits in its promise, a
 * Wait or an inner sequence; Advance goes down the chain to the innermost, and control returns
 * outward as each one ends.
 */
#include "engine/scene/sequence.h"

#include "engine/core/clock.h"

namespace talvoro {
namespace {

// Sixty frames of 1/60 s must count as a second, whichever way they were rounded.
constexpr double kSlack = 1e-5;

}  // namespace

Wait::Wait(Kind kind, float seconds, std::function<bool()> test)
    : kind_(kind),
      frame_(Clock::Frame()),
      until_((kind == Kind::RealTime ? Clock::RealNow() : Clock::Now()) + seconds - kSlack),
      test_(std::move(test)) {}

bool Wait::IsOver(Kind phase) const {
    // Over at the first such phase, even in the frame the wait was made.
    if (kind_ == Kind::Step || kind_ == Kind::EndOfFrame) return kind_ == phase;
    // Every other kind takes until a later frame, so Seconds(0) still waits for one.
    if (phase != Kind::Frame || Clock::Frame() == frame_) return false;
    switch (kind_) {
        case Kind::GameTime:
            return Clock::Now() >= until_;
        case Kind::RealTime:
            return Clock::RealNow() >= until_;
        case Kind::Condition:
            return test_();
        default:
            return true;
    }
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
Wait NextStep() {
    return Wait(Wait::Kind::Step);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> test) {
    return Wait(Wait::Kind::Condition, 0, std::move(test));
}

void Sequence::Begin() {
    if (!IsDone()) coroutine_.resume();
}

void Sequence::Advance(Wait::Kind phase) {
    promise_type& promise = coroutine_.promise();
    if (!promise.inner.IsDone()) {
        promise.inner.Advance(phase);
        // The outer sequence goes on in the same phase, with no frame lost between the two.
        if (promise.inner.IsDone()) coroutine_.resume();
    } else if (promise.wait.IsOver(phase)) {
        coroutine_.resume();
    }
}

void Sequence::Postpone(float gameSeconds, float realSeconds) {
    promise_type& promise = coroutine_.promise();
    if (!promise.inner.IsDone()) promise.inner.Postpone(gameSeconds, realSeconds);
    // An end at 10.5 becomes 10.52 after an idle frame of 0.02 s. Kinds without a clock don't read
    // it.
    promise.wait.until_ += promise.wait.kind_ == Wait::Kind::RealTime ? realSeconds : gameSeconds;
}

Sequence::promise_type::Awaiter Sequence::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {wait.test_ && wait.test_()};
}

Sequence::promise_type::Awaiter Sequence::promise_type::await_transform(Sequence next) {
    // Move assignment swaps, so an earlier inner sequence, by now finished, is destroyed along
    // with the parameter.
    inner = std::move(next);
    // Runs to its first wait; if it ends without one, the outer sequence isn't suspended.
    inner.Begin();
    return {inner.IsDone()};
}

}  // namespace talvoro
