#pragma once

#include <vector>

#include "engine/render/color_effects.h"

namespace talvoro {

class Bloom;

// The bloom and the tone curve from this object's x up to the next zone's.
class ChangeCameraEffectParameter : public Component {
public:
    int index = 0;
    Ref<Bloom> bloom;  // both are taken from the level's camera when left empty
    Ref<ToneMapping> tone;
    bool useBloom = true;
    bool useToneCurve = true;
    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1;
    int blurIterations = 1;
    ToneCurve remapCurve;
    float changeTime = 0.5f;
    bool insideIsDifferent = false;
    float threshold_in = 0.25f;
    float intensity_in = 0.75f;
    float blurSize_in = 1;
    int blurIterations_in = 1;
    ToneCurve remapCurve_in;

    static void Describe(Schema<ChangeCameraEffectParameter>& schema);

    void ChangeEffect_Out();
    void ChangeEffect_In();  // nothing unless the inside is different

    void OnStart() override;

private:
    void TweenBloom(float toThreshold, float toIntensity, float toSize, int toIterations) const;
    void TweenTone(const ToneCurve& to) const;
};

// Now and then, gives the camera the look of the zone and the world that an object is in.
class ChangeCameraEffectManager : public Component {
public:
    bool isActive = true;
    // In increasing x. Left empty: all the zones of the scene.
    std::vector<Ref<ChangeCameraEffectParameter>> existItems;
    int curIndex = -2;  // -1 is left of the first zone
    Ref<Object> targetTrans;
    int updateFrameDuration = 30;

    static void Describe(Schema<ChangeCameraEffectManager>& schema);

    void OnStart() override;
    void OnTick() override;

private:
    Ref<ChangeCameraEffectParameter> Current() const;
    void CheckWorld();
    void CheckZone();

    bool isOutside = true;
    bool lastWorld = false;
    int updateFrame = 0;
};

}  // namespace talvoro
