#pragma once

#include "cat/controller/cat_triggers.h"
#include "engine/render/material.h"
#include "level/gates/distance_trigger.h"

namespace talvoro {

class Animator;
class Particles;
class Renderer;
class Timeline;

// The music box of the inside world. The cat walks onto a stone, lies down, and listens until the
// player moves it, skips, or takes it away.
class MusicBoxInside : public DistanceTrigger {
public:
    Ref<Particles> ps, ps2, ps3;  // while the music plays
    Ref<Particles> ps4;           // a burst as the cat lies down
    int triggerRange = 3;
    bool isPlaying = false;
    Ref<Object> targetPos1, targetPos2;
    Ref<Object> terrain2;  // ground for the walk from the one to the other
    bool arrived1 = false;
    bool arrived2 = false;
    bool moving = false;
    bool listening = false;
    float waitToRecline = 0.2f;
    float forceToListen = 3;
    Ref<Timeline> timeline1, timeline2, timeline3, timeline4;  // idle, down, listening, up
    Ref<Renderer> magicStone, BGDarkGradient, sideDarkBar, dreamLight;
    Ref<Renderer> halo01, halo02, halo03, halo04, halo05;

    static void Describe(Schema<MusicBoxInside>& schema);
    static void MatFloatPramLerper(const MaterialRef& mat, std::string_view matProperty,
                                   float fxTimeBegin, float fxTimeEnd, float timeflow);

    void OnStart() override;
    void OnStep() override;
    void OnDialogue() override;
    int GetTriggerDistance() const override { return triggerRange; }
    void OnStay() override;
    void OnLeave() override;

private:
    void BeginPlaying();
    void StopPlaying();
    void Walk();
    void LieDown();
    void GetUp();
    void Skip();
    void ReleaseCat();
    void ApplyLights();
    void ChangeTimeline(Ref<Timeline> passage, Ref<Timeline> loop);
    Sequence LazyPlay();
    Sequence OnListening_LazyProcess();

    Ref<Animator> aniCat;
    float right = 1;
    float _timeflow = 0;  // the light level
    bool _isLaydown = false;
    bool holdsInput = false;
    bool hearsSkip = false;
    Task listeningDelay;
    Task timelineChange;
};

// Its twin outside, which takes the cat to it.
class MusicBoxOutside : public DistanceTrigger {
public:
    Ref<MusicBoxInside> musicboxIn;

    static void Describe(Schema<MusicBoxOutside>& schema);

    void OnDialogue() override;
    int GetTriggerDistance() const override { return musicboxIn->triggerRange; }
};

// Sets the stars above the music box turning, for good, when the cat comes in.
class MusicBox : public CatTrigger {
public:
    Ref<Renderer> starrySky;
    Ref<Particles> musicBoxParticle;
    float movingStarSpeedNormal = -0.03f;
    float movingStarSpeedFast = 5.5f;
    float matTransferSpeed = 0.1f;  // of the way, each frame

    static void Describe(Schema<MusicBox>& schema);
    static void startStarBlingBling(const MaterialRef& mat, std::string_view matProperty,
                                    float fxTimeBegin, float fxTimeEnd, float timeflow);

    void OnStart() override;
    void OnTick() override;

private:
    void OnCatEnter(PlayerControl& cat) override;

    bool isMovingStarFast = false;
    float _time = 0;
    MaterialRef _starrySkyMat;
};

}  // namespace talvoro
