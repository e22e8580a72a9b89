#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// The animated title is a relay of clips: the event at the end of one calls here, and that sets
// off the next.

// Turns the emblem from one face of the valley to the other.
class SceneController : public Component {
public:
    Ref<Object> mainCam;  // has the bloom
    Ref<Object> plane2;

    static void Describe(Schema<SceneController>& schema);

    void Cam1FlipFinished();
    void Cam1CircleOutFlipFinished();
    void Cam1CircleInFlipFinished();
    void Cam1CircleFilpFadeStart();
};

// Trades one view for the next after the camera's flight, and brings the logo.
class SceneController_MainCam : public Component {
public:
    Ref<Object> Cam2;
    Ref<Object> Cam3;
    Ref<Object> plane2;
    Ref<Object> logo;
    float waitTime = 3;

    static void Describe(Schema<SceneController_MainCam>& schema);

    void AfterMainCamFlyIn();
    void BlackFadeInFinished();
};

// Cues the main camera's animator.
class SceneController2 : public Component {
public:
    static void Describe(Schema<SceneController2>& schema);

    void BGFadeInFinished();
    void AllSceneFinished();
};

}  // namespace talvoro
