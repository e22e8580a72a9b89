/*
 * Picks out the bright parts of the source, blurs them at a small size and adds them to the source
 * in the target. The last pass also applies the curve of a ToneMapping on the same object, which
 * then reports no work of its own.
 */
#include "engine/render/bloom.h"

#include "engine/render/color_effects.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// The glow is blurred at this height whatever the screen's, so it looks and costs the same.
constexpr float kGlowHeight = 68;
constexpr int kMostIterations = 4;

}  // namespace

void Bloom::Describe(Schema<Bloom>& schema) {
    schema.Field("threshold", &Bloom::threshold);
    schema.Field("intensity", &Bloom::intensity);
    schema.Field("blurSize", &Bloom::blurSize);
    schema.Field("blurIterations", &Bloom::blurIterations);
}

void Bloom::Apply(Texture& source, const Target& target) {
    const Vec2 size = glm::round(target.size * (kGlowHeight / target.size.y));
    RenderTexture& across = FitTexture(across_, size);
    RenderTexture& glow = FitTexture(glow_, size);
    Texture* blurred = &FitTexture(bright_, size * 2.f);

    pick_.SetFloat("_Threshold", threshold);
    Target::Of(*bright_).Fill(source, pick_);

    // At least one round runs even for a count of 0, so `blurred` ends as the glow. Each round
    // steps wider, by 1, 1.5, 2 and 2.5 times blurSize, and goes through `across`, so no pass
    // reads the texture it writes.
    for (int i = 0; i < std::clamp(blurIterations, 1, kMostIterations); ++i) {
        const Vec2 step = blurSize * (1 + 0.5f * i) / size;
        blur_.SetVector("_Step", {step.x, 0, 0, 0});
        Target::Of(across).Fill(*blurred, blur_);
        blur_.SetVector("_Step", {0, step.y, 0, 0});
        Target::Of(glow).Fill(across, blur_);
        blurred = &glow;
    }

    add_.SetTexture("_Glow", TextureRef(TextureRef(), blurred));  // borrowed, not owned
    add_.SetFloat("_Intensity", intensity);
    // Without a running ToneMapping the default curve, which changes nothing, must still be set,
    // as add_ keeps its properties between calls.
    const Ref<ToneMapping> tone = Get<ToneMapping>();
    (tone && tone->IsRunning() ? tone->remapCurve : ToneCurve{}).SetOn(add_);
    target.Fill(source, add_);
}

}  // namespace talvoro
