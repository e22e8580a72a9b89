#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class FadeMaskTrigger;
class Renderer;

// A cover that fades away while the cat is in the room behind it.
class FadeMask : public Component, public GameManagerRoleListener {
public:
    bool isActive = true;
    std::vector<Ref<FadeMaskTrigger>> triggers;
    std::vector<Ref<Renderer>> renderer;  // all follow the alpha of the first
    float fadeInTargetAlpha = 1;
    float fadeOutTargetAlpha = 0;
    float fadeInTime = 1.5f;
    float fadeOutTime = 1.5f;
    bool IsPlayerIn = false;
    float delayTime = 0;  // from a death until the cover returns

    static void Describe(Schema<FadeMask>& schema);
    void OnStart() override;
    void PlayerDead() override { Run(DelayFade()); }

    void FadeOut() { Fade(fadeOutTargetAlpha, fadeOutTime); }
    void FadeIn() { Fade(fadeInTargetAlpha, fadeInTime); }
    void SetPlayerIn(bool flag);
    void Fading(float alpha);

private:
    bool HasCover() const { return !renderer.empty() && renderer.front(); }
    void Fade(float alpha, float seconds);
    Sequence DelayFade();

    float curAlpha = 1;
    Tween fade;
};

// A part of the room behind a FadeMask.
class FadeMaskTrigger : public Component {
public:
    Ref<FadeMask> fadeMask;
    bool catIsIn = false;

    void OnBodyStay(Collider& other) override;
    void OnBodyLeave(Collider& other) override;
    void CheckPlayerIn();
};

}  // namespace talvoro
