#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/binding.h"
#include "engine/scene/event.h"

namespace talvoro {

struct Animation;
struct Clip;
struct ClipSlot;

// Plays the clips of an animation on real objects, one at a time: the part that animators,
// skeletons and timelines share. What the present clip doesn't drive is at rest.
class ClipPlayer {
public:
    // Finds all that the clips drive and call, from `owner` outwards, and takes its rest values.
    void Bind(Object& owner, Asset<Animation> animation);
    bool IsBound() const { return animation_ != nullptr; }
    const Animation& GetAnimation() const { return *animation_; }

    // Starts a state's clip, blending from the present pose over `fade` seconds.
    void Start(std::size_t state, float fade = 0);
    void SetLooping(bool loop) { loop_ = loop; }
    // Moves on, poses the objects and fires the events passed. Gives the number of ends reached.
    int Advance(float seconds, float speed = 1);
    void Seek(float time);

    void TakeRest();
    void ReturnToRest();

    std::size_t State() const { return state_; }
    const Clip& GetClip() const;
    float Time() const { return time_; }  // within the lap
    float Share() const;                  // of the clip played; above 1 in later laps
    bool IsLooping() const { return loop_; }
    bool IsOver() const { return over_; }
    bool IsFading() const { return faded_ < fade_; }

private:
    // How the value of a curve is laid on the value at rest.
    enum class Mix { Replace, Add, Turn, Multiply };

    struct Slot {
        Binding binding;
        Mix mix = Mix::Replace;
        Vec4 rest{};
        Vec4 wanted{};
        Vec4 fadeFrom{};
        Vec4 written{};
        bool stale = false;  // written even if it hasn't changed
    };

    static Slot BindSlot(Object& owner, const ClipSlot& slot);
    void Pose();
    bool FireCues();

    Asset<Animation> animation_;
    std::vector<Slot> slots_;
    std::vector<std::vector<Event>> cues_;  // by state
    std::size_t state_ = 0;
    std::size_t nextCue_ = 0;
    unsigned run_ = 0;  // tells that an event has started something else
    int laps_ = 0;
    float time_ = 0;
    float fade_ = 0;
    float faded_ = 0;
    bool loop_ = false;
    bool over_ = false;
};

}  // namespace talvoro
