#pragma once

#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Sprite;

// The prompt over something that can be used. The on-screen interact button comes and goes with it.
class FadeInOut : public ManagedBehaviour {
public:
    float fadeSpeed = 3;  // alpha a second
    bool isFadein = false;

    static void Describe(Schema<FadeInOut>& schema);

    void FadeIn();  // no use once it is marked for destruction
    void FadeOut(bool destroy);
    void ShowXButton();  // a frame later, so that it wins over a prompt that is just going
    void HideXButton();

    void OnStart() override;
    void OnDisable() override;
    void AutoUpdate() override;

private:
    Sequence Lazy_ShowXButton();

    Ref<Sprite> sr;
    bool destoryAfterFadeout = false;
};

}  // namespace talvoro
