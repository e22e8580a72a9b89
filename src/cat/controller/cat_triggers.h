#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Volumes that act on the cat as it comes in.
namespace talvoro {

class PlayerControl;

// Whether the stored save point lies in Level1, beyond the place where the double jump is given.
bool IsSavedPastTheShrine();

class CatTrigger : public Component {
public:
    void OnBodyEnter(Collider& other) override;

protected:
    virtual void OnCatEnter(PlayerControl& cat) = 0;
};

// Gives the double jump, and is gone.
class GetDoubleJump : public CatTrigger {
public:
    Template Effect;

    static void Describe(Schema<GetDoubleJump>& schema);

private:
    void OnCatEnter(PlayerControl& cat) override;
};

// Gives the double jump at the shrine, with a camera show, while the cat walks slowly on.
class GetDoubleJump_show : public CatTrigger {
public:
    bool IsActive = true;
    Ref<Object> cameraPosition1;
    Ref<Object> cameraPosition2;

    static void Describe(Schema<GetDoubleJump_show>& schema);
    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    Sequence CameraMove();
};

// Makes the cat jump, stop or walk, once.
class CatActionAuto : public CatTrigger {
public:
    bool AutoJump = false;
    bool AutoStop = false;
    bool AutoWalk = false;
    float WalkSpeed = 0;
    bool IsActive = true;

    static void Describe(Schema<CatActionAuto>& schema);

private:
    void OnCatEnter(PlayerControl& cat) override;
};

// Makes the cat look over its shoulder, once.
class CatLookBack : public CatTrigger {
public:
    bool isActive = true;

    static void Describe(Schema<CatLookBack>& schema);
    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;
};

// Sets the pace of a scripted walk, every time.
class CatWalkTrigger : public CatTrigger {
public:
    float speed = 0.29f;

    static void Describe(Schema<CatWalkTrigger>& schema);

private:
    void OnCatEnter(PlayerControl& cat) override;
};

// The cat rides this object's parent for as long as it is inside.
class SetPlayerAsChild : public CatTrigger {
public:
    void OnBodyLeave(Collider& other) override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    void Carry(Ref<Object> carrier);

    Ref<Object> playTrans;
};

// Takes the input away, for a story step to give back.
class FreezePlayer : public CatTrigger {
private:
    void OnCatEnter(PlayerControl& cat) override;
};

}  // namespace talvoro
