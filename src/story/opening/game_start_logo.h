#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class LocalizationCaption;

// Fades the prologue in, holds it, fades it out, and goes on to "Beginning".
class GameStartLogo : public Component {
public:
    Ref<LocalizationCaption> caption;
    float duration = 1;  // of each fade
    float timer = 0;
    bool actived = false;
    float timeAfterDisplayed = 2;
    bool disappear = false;

    static void Describe(Schema<GameStartLogo>& schema);

    void StartTyping() { actived = true; }

    void OnTick() override;

private:
    void Fade(float seconds);
    Sequence TextDisappear();
};

}  // namespace talvoro
