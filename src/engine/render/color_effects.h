#pragma once

#include "engine/render/image_effect.h"

namespace talvoro {

// A smooth curve through two keys, each a point (in, out) with a slope. Flat beyond them.
struct ToneCurve {
    Vec2 first{0, 0};
    Vec2 second{1, 1};
    Vec2 slopes{1, 1};  // leaving the first, reaching the second

    static void Describe(Schema<ToneCurve>& schema);
    bool operator==(const ToneCurve&) const = default;

    // Sets the properties that the shaders' Remap() takes.
    void SetOn(Material& material) const;
};

// Sends every channel of the picture through a curve. While a Bloom on the same object is at work,
// that applies the curve as it finishes, which saves a pass.
class ToneMapping : public ImageEffect {
public:
    ToneCurve remapCurve;

    static void Describe(Schema<ToneMapping>& schema);

    bool HasWork() const override;
    void Apply(Texture& source, const Target& target) override;

private:
    Material material_{"tone"};
};

class ColorGrading : public ImageEffect {
public:
    float saturation = 1;
    float contrast = 1;
    Color tint;  // multiplies

    static void Describe(Schema<ColorGrading>& schema);

    bool HasWork() const override { return saturation != 1 || contrast != 1 || tint != Color{}; }
    void Apply(Texture& source, const Target& target) override;

private:
    Material material_{"grade"};
};

}  // namespace talvoro
