#pragma once

#include "engine/motion/paced.h"
#include "engine/scene/component.h"

namespace talvoro {

class Animator;
class PathTween;
class Sprite;

// A lit picture over a dark one. The cat lights it in passing, unless it is on its way up.
class lightControl : public Component, public Paced {
public:
    bool isLight = false;
    float lights = 0;    // from 0 to 1
    Ref<Sprite> sprite;  // the dark one
    bool canlight = true;

    static void Describe(Schema<lightControl>& schema);
    void OnEnable() override { Wake(*this); }
    void OnBodyEnter(Collider& other) override;
    void OnBodyLeave(Collider& other) override;

private:
    Pace Advance(float seconds) override;
    void Show();
};

// Sends a light along its PathTween, from the start, whenever it is enabled.
class MoveLightControl : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PathTween> path;
};

// Fires its animator's "blink" every WaitTime + 4.5 seconds.
class StarBlink : public Component {
public:
    float WaitTime = 2;

    static void Describe(Schema<StarBlink>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    float _time = 0;
    Ref<Animator> _ani;
};

}  // namespace talvoro
