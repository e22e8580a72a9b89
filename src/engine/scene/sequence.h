#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace talvoro {

// What a sequence is waiting for. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, GameTime, RealTime, Condition, Step, EndOfFrame };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0, std::function<bool()> test = {});

private:
    friend class Sequence;
    bool IsOver(Kind phase) const;

    Kind kind_;
    std::int64_t frame_;
    double until_;
    std::function<bool()> test_;
};

Wait Seconds(float seconds);      // of game time; at least a frame
Wait RealSeconds(float seconds);  // goes on in a pause
Wait NextFrame();                 // goes on in a pause
Wait NextStep();                  // until after the next physics step
Wait EndOfFrame();
Wait Until(std::function<bool()> test);  // asked at once, then every frame

// A timed sequence, written as a coroutine and started by Component::Run. It awaits a Wait or
// another Sequence. It takes its arguments by value, and a capturing lambda is never one.
class [[nodiscard]] Sequence {
public:
    struct promise_type;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    // For the scheduler.
    bool IsDone() const { return !coroutine_ || coroutine_.done(); }
    void Begin();
    void Advance(Wait::Kind phase);  // phase: Frame, Step or EndOfFrame
    void Postpone(float gameSeconds, float realSeconds);

private:
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct Sequence::promise_type {
    struct Awaiter {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    Sequence get_return_object() {
        return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Awaiter await_transform(Wait next);
    Awaiter await_transform(Sequence next);

    Wait wait;
    Sequence inner;
};

// Names a running sequence or a delayed call. Harmless once that is over.
class Task {
public:
    Task() = default;
    explicit Task(std::uint64_t id) : id_(id) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::uint64_t id_ = 0;
};

}  // namespace talvoro
