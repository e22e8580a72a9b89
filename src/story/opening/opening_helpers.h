#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace talvoro {

class Particles;
class Timeline;
class UiImage;
struct Animation;

// A tap on `button` trades it for the skip hint, whose image fades in.
class DisplaySkip : public Component {
public:
    Ref<Object> button;
    Ref<Object> skip;
    Ref<UiImage> image;
    bool startShow = false;

    static void Describe(Schema<DisplaySkip>& schema);

    void OnButtonClicked();

    void OnTick() override;
};

// Plays the cut of a timeline that suits the shape of the screen.
class TimelineSwitcher : public Component {
public:
    Ref<Timeline> timeLine;
    Asset<Animation> timeLine16_9;
    Asset<Animation> timeLine18_9;

    static void Describe(Schema<TimelineSwitcher>& schema);

    void OnCreate() override;
};

// The sparks around a logo.
class LogoParticlesControl : public Component {
public:
    std::vector<Ref<Particles>> particles;

    static void Describe(Schema<LogoParticlesControl>& schema);

    void ParticlesActive();
    void ParticlesHide();  // for good: the object goes once they have burnt out

    void OnEnable() override { ParticlesActive(); }
};

}  // namespace talvoro
