#pragma once

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"

namespace talvoro {

class CameraController;

// The staging of a rock fall: the cat is stopped, what holds the rocks slides away, and they are
// let go. It plays at length once for each checkpoint, and short after that.
class RockShow : public Component {
public:
    bool IsActive = true;        // armed
    Ref<Object> NeedHiddenNode;  // the spikes at and below it slide away
    Ref<Object> dustEffectParent;
    Ref<Object> cameraMoveTarget;
    bool PlayNormal = false;  // always the short form

    static void Describe(Schema<RockShow>& schema);
    void LevelStart();
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;
    // A show that is cut short gives back what it has taken.
    void OnDisable() override;

protected:
    struct Manner {
        Family family;  // of the rocks, which also decides the kind of spikes
        bool raisesDust;
        bool aimsCameraAfresh;
        bool catLooksBack;
    };

    explicit RockShow(Manner manner) : manner(manner) {}

    virtual Sequence Press_first();
    virtual Sequence Press_normal();
    virtual Ref<RockShow> Partner() const = 0;
    virtual void Entered() { Begin(); }
    virtual void StopCat();
    void Begin();

private:
    enum class Holding { Nothing, Input, ShowTime };

    Sequence AfterStoneDown();
    void RaiseDust();
    void Rumble();
    void ReleaseRocks();
    void GiveBack();

    Manner manner;
    Ref<CameraController> _mainCamera;
    Holding holding = Holding::Nothing;
    Tween pan;
};

// For 3D rocks. It begins a frame after the cat has entered.
class CaveRockTrigger : public RockShow {
public:
    Ref<CaveRockTrigger> otherTrigger;

    CaveRockTrigger();
    static void Describe(Schema<CaveRockTrigger>& schema);
    void OnTick() override;

private:
    Ref<RockShow> Partner() const override { return otherTrigger; }
    void Entered() override { levelStart = true; }

    bool levelStart = false;
};

// For 2D rocks.
class CaveRockTrigger2D : public RockShow {
public:
    Ref<CaveRockTrigger2D> otherTrigger;

    CaveRockTrigger2D();
    static void Describe(Schema<CaveRockTrigger2D>& schema);

private:
    Ref<RockShow> Partner() const override { return otherTrigger; }
};

// For 2D rocks, with no dust and no look back.
class RockTrigger : public RockShow {
public:
    Ref<CaveRockTrigger2D> otherTrigger;

    RockTrigger();
    static void Describe(Schema<RockTrigger>& schema);

private:
    Ref<RockShow> Partner() const override { return otherTrigger; }
    void StopCat() override;
};

}  // namespace talvoro
