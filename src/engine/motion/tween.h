#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace talvoro {

class Path;

// What a tween does at the end of a lap.
enum class Loop { Restart, Yoyo };

constexpr std::string_view EnumNames(Loop) {
    return "Restart, Yoyo";
}

// A handle to a value on its way somewhere:
//   MoveTo(door, target, 2).Ease(Ease::OutSine).Delay(0.5f).OnComplete([this] { Shut(); });
// A tween plays from the frame it is made in, reads its starting value when its delay is over, and
// goes on while its target is inactive. It dies when it is done or its target is destroyed; a
// handle to a dead tween does nothing. Of two tweens on one value the later wins.
class Tween {
public:
    struct State;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    Tween Ease(talvoro::Ease ease) const;  // OutQuad unless told
    Tween Delay(float seconds) const;
    Tween Loops(int laps, Loop loop = Loop::Restart) const;
    Tween Relative() const;              // the goal is an offset from the starting value
    Tween Additive() const;              // relative, and on top of whatever else moves the value
    Tween AtSpeed() const;               // the duration given is a speed, in units a second
    Tween RealTime() const;              // goes on at time scale 0
    Tween Keep(bool keep = true) const;  // outlives its end, to be played again or backwards

    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    Tween OnRewind(std::function<void()> call) const;  // played backwards to its start

    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    void Pause() const;
    void Kill() const;  // where it stands, without completing

    bool IsAlive() const;
    bool IsPlaying() const;

    // Plays the tweens one after another as one, which can loop. They keep their eases and delays.
    static Tween Chain(Ref<Entity> target, const std::vector<Tween>& links);

private:
    Tween Change(const std::function<void(State&)>& change) const;

    std::weak_ptr<State> state_;
};

// An empty target gives a dead tween.
Tween MoveTo(Ref<Object> object, Vec3 position, float seconds);
Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds);  // MoveTo(...).Relative()
Tween MoveXTo(Ref<Object> object, float x, float seconds);
Tween LocalMoveXTo(Ref<Object> object, float x, float seconds);
Tween LocalMoveYTo(Ref<Object> object, float y, float seconds);
Tween RotateTo(Ref<Object> object, Vec3 localAngles, float seconds);
Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds);
Tween MoveAlong(Ref<Object> object, Path localPath, float seconds);

// For any component with a described "alpha" or "color": sprites, images, texts, alpha groups.
Tween FadeTo(Ref<Component> component, float alpha, float seconds);

// Any float, int, Vec2, Vec3 or Color, such as a property of a material. `get` and `set` are only
// called while `target` lives.
template <class T>
Tween TweenValue(Ref<Entity> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds);

// A field of `holder`: TweenField(*bloom, bloom->intensity, 2, 0.3f).
template <class T>
Tween TweenField(Entity& holder, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenValue<T>(
        holder, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// Kills the tweens of that target: for moves, turns and scales the object, else the component.
void KillTweens(Ref<Entity> target);

// For the frame.
void AdvanceTweens();

}  // namespace talvoro
