#pragma once

#include "cat/controller/cat_triggers.h"
#include "engine/scene/event.h"
#include "framework/game/listeners.h"
#include "story/guides/timed_fade.h"

// Hints along the way. None of them is saved.
namespace talvoro {

class Animator;
class ChangeWorld;
class Particles;
class Sprite;

// Fades a picture in while the cat is inside, and shows the interact button.
class RemindShow : public CatTrigger, public GameManagerRoleListener {
public:
    Ref<Sprite> image;
    float duration = 2;

    static void Describe(Schema<RemindShow>& schema);

    void OnStart() override;
    void OnTick() override;
    void OnBodyLeave(Collider& other) override;
    void PlayerDead() override { fade.FadeOut(); }

private:
    void OnCatEnter(PlayerControl& cat) override;

    TimedFade fade;
};

// Holds "fadeIn" on its animators while the cat is inside.
class RemindStay : public CatTrigger, public GameManagerRoleListener {
public:
    std::vector<Ref<Animator>> RemindObjects;
    bool needShowButton = false;  // the interact button

    static void Describe(Schema<RemindStay>& schema);

    void OnStart() override;
    void OnBodyLeave(Collider& other) override;
    void PlayerDead() override { Show(false); }

private:
    void OnCatEnter(PlayerControl& cat) override;
    void Show(bool shown);
};

// A gate: its signs show when the cat leaves it on one side, and hide on the other.
class RemindControl : public Component {
public:
    bool IsLeft = true;  // they show to a cat that came from the left
    std::vector<Ref<Animator>> RemindObjects;

    static void Describe(Schema<RemindControl>& schema);

    void OnBodyLeave(Collider& other) override;
};

// Fades its sprite in, over and over.
class RemindFlicker : public Component {
public:
    float duration = 1;
    float delayStartTime = 0;

    static void Describe(Schema<RemindFlicker>& schema);

    void StartShining();  // after the delay

    void OnStart() override;
    void OnTick() override;

private:
    Sequence ShineLater();

    float timerFlicker = 0;
    bool shine = false;
    Ref<Sprite> arrow;
};

// Stops a cat that passes its middle from the left, once. `onStop` must give the input back.
class RemindPreview : public CatTrigger {
public:
    bool isInArea = false;
    bool firstTime = true;
    Event onStop;

    static void Describe(Schema<RemindPreview>& schema);

    void OnStart() override;
    void OnTick() override;
    void OnBodyLeave(Collider& other) override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    bool IsCatFreeAndPast() const;

    Ref<PlayerControl> player;
};

// Puts out the guiding lights of both worlds when the cat gets here.
class LightRemindTrigger : public CatTrigger {
public:
    Ref<Object> lights;
    Ref<Object> lightsIn;

    static void Describe(Schema<LightRemindTrigger>& schema);

    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;

    std::vector<Ref<Particles>> particles;
    std::vector<Ref<Particles>> particlesIn;
};

// Keeps its object where the camera would be in the other world.
class RemindSync : public Component {
public:
    void OnStart() override;
    void OnTick() override;

private:
    Ref<Object> mainCam;
    Ref<ChangeWorld> changeWorld;
};

}  // namespace talvoro
