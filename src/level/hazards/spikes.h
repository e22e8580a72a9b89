#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Spikes that grow and sink along their own up axis, drawing back a little before they go.
namespace talvoro {

// Slides away in a rock show of 3D rocks.
class DiciMove : public Component {
public:
    bool Direction = true;  // false: the other way

    static void Describe(Schema<DiciMove>& schema);
    void Move();
};

// Grows out when it is first active, and slides away in a rock show of 2D rocks.
class DiCiMove_Layer1 : public Component {
public:
    bool Direction = true;  // false: the other way
    float startTime = 0;
    float moveDis = 3;
    bool autoMove = true;

    static void Describe(Schema<DiCiMove_Layer1>& schema);
    void NailMove(float distance, float growTime, float growDelay);
    void NailMoveMoveRandom();
    void OnStart() override;

protected:
    virtual Sequence ShowDust();
};

// Switches a row of spikes on in both worlds when the cat comes by.
class DiCiMove_Layer2 : public Component {
public:
    Ref<Object> nails;
    Ref<Object> nails_inside;
    float nailSoundWaitTime = 0.5f;
    int soundIndex = -1;  // -1: silent

    static void Describe(Schema<DiCiMove_Layer2>& schema);
    void PlaySound();
    void OnBodyEnter(Collider& other) override;
};

// A block that shoots up by 3 in a puff of dust.
class DiCiMove_Slide : public Component {
public:
    bool Direction = true;  // of the dust alone
    Template Effect;
    float DustDistance = 0.5f;

    static void Describe(Schema<DiCiMove_Slide>& schema);
    void Move();

protected:
    virtual Sequence ShowDust();

private:
    static constexpr float _growTime = 0.5f;
};

// A developer's aid: the key "1" switches a spike on.
class SetCiActive : public Component {
public:
    Ref<Object> spike;

    static void Describe(Schema<SetCiActive>& schema);
    void OnTick() override;
};

}  // namespace talvoro
