#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class SoundSource;

// A volume that changes the background music when the cat walks in.
class ChangeBGMusic : public Component {
public:
    int changeBGMusicIndex = 0;
    bool one_off = true;
    int savingID = 0;  // a cat that starts at this checkpoint or later is already past
    bool needFade = false;
    float beginFadeIn = 0.05f;
    float bgMusicVolume = 0.6f;
    bool isActive = true;
    bool justFadeOut = false;
    float fadeOutSpeed = 1.5f;
    float defaultFadeSpeed = 1.5f;  // left behind once the change is over
    Ref<SoundSource> bgm;

    static void Describe(Schema<ChangeBGMusic>& schema);

    void OnStart() override;
    void OnBodyEnter(Collider& body) override;

private:
    void EndMusic();
    void ChangeMusic();
    Sequence TurnBackSpeed();
    Sequence TurnBackFadeIn();
};

// A volume on a moving platform that sounds when the cat lands, but not when it jumps through.
class PlaySound : public Component {
public:
    void OnBodyEnter(Collider& body) override;
};

}  // namespace talvoro
