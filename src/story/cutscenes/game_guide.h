#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class AlphaGroup;

// The tutorial on the HUD. Each of its two hints fades in, stays until it is dismissed or its
// countdown runs out, and fades out.
class GameGuide : public Component {
public:
    // Each carries an AlphaGroup.
    Ref<Object> move;
    Ref<Object> jump;
    Ref<Object> switchObject;
    float duration = 0;  // of a whole fade
    float moveCountDownTime = 15;
    float switchCountDownTime = 12;

    std::vector<Ref<AlphaGroup>> moveJumpGroup;
    bool moveAndJump = false;  // fading in
    bool switchRealm = false;
    bool moveDisappear = false;  // fading out
    bool switchDisappear = false;
    bool moveStartCount = false;  // counting down
    bool switchStartCount = false;
    float moveCountDown = 15;
    float switchCountDown = 12;

    static void Describe(Schema<GameGuide>& schema);

    void ActiveMoveAndJump();
    void ActiveSwitch();
    void DeactiveMoveAndJump();
    void DeactiveSwitch();
    // These two leave the countdown running.
    void DeactiveMoveByTime();
    void DeactiveSwitchByTime();

    void TextFadeGroup(const std::vector<Ref<AlphaGroup>>& guide) const;
    void TextFade(Ref<AlphaGroup> guide) const;

    void OnTick() override;

private:
    bool StepFade(bool& fading, float& timer, float direction) const;
    void FadeMoveAndJump();
    void FadeSwitch();

    float timerMove = 0;  // from 0, unseen, to `duration`
    float timerSwitch = 0;
};

// A volume that shows the switch hint whenever the cat enters it.
class StartGuide : public Component {
public:
    Ref<GameGuide> gameGuide;
    bool switchRealm = false;

    static void Describe(Schema<StartGuide>& schema);
    void OnBodyEnter(Collider& other) override;
};

// A volume that dismisses one hint.
class StopGuide : public Component {
public:
    Ref<GameGuide> gameGuide;
    bool moveAndJump = false;
    bool switchRealm = false;

    static void Describe(Schema<StopGuide>& schema);
    void OnBodyEnter(Collider& other) override;
};

}  // namespace talvoro
