#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Sprite;

// A black sprite over the whole view. A run fades to black, holds, waits for streaming, fades
// back and tells the hub. Runs may overlap.
class BlackFadeInOut : public Component {
public:
    float fadeInTime = 1;  // to black
    float blackTime = 2;
    float fadeOutTime = 1;  // back from it
    float fadeInAlpha = 1;
    float fadeOutAlpha = 0;
    bool defaultBlack = false;  // starts black, and runs once by itself
    bool beginningBGM = true;   // the first run starts the level's music

    static void Describe(Schema<BlackFadeInOut>& schema);
    void OnCreate() override;
    void OnStart() override;

    void StartFadeInOut();
    // Tweens the alpha from what it is now, whatever `cur` says.
    void FadeInOut(float cur, float target, float time);

private:
    Sequence Fadding();
    Sequence WaitForStreaming();
    void StartMusic();

    Ref<Sprite> _renderer;
};

}  // namespace talvoro
