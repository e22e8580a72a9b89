#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

class Animator;

// A plant that spits to one side while it runs. Each shot leaves 1.1 s after its wind-up begins.
class ShootSwitch : public Component {
public:
    bool isRunning = false;
    float _speed = 20;
    Template shot;
    float coolDown = 0;
    Ref<Animator> dragonFruitAni;
    bool left = true;
    Vec3 offset{};  // of the muzzle

    static void Describe(Schema<ShootSwitch>& schema);

    void Shooting();
    void SetCoolDown() { _coolDown = coolDown; }

    void OnTick() override;

private:
    Sequence ShootAnimator();

    float _coolDown = 0;
};

// What a plant spits. It kills the cat, and ends on a volume tagged "Ground".
class Shot : public Component {
public:
    void Shots(Vec3 direction, float unitsPerSecond);

    void OnBodyEnter(Collider& body) override;

private:
    Sequence Launch();

    Vec3 pos{};  // the direction
    float speed = 0;
};

// Wakes a plant and its twin when the cat enters, or puts them to sleep.
class PiranhaShoot : public Component {
public:
    Ref<ShootSwitch> piranha;
    Ref<ShootSwitch> other;
    bool triggerForActive = false;

    static void Describe(Schema<PiranhaShoot>& schema);

    void OnBodyEnter(Collider& body) override;
};

}  // namespace talvoro
