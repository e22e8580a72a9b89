/*
 * Sets up the materials for tone mapping and colour grading, each a single pass from source to
 * target. ToneCurve::SetOn also serves Bloom, which takes over the curve while it has work.
 */
#include "engine/render/color_effects.h"

#include "engine/render/bloom.h"
#include "engine/scene/schema.h"

namespace talvoro {

void ToneCurve::Describe(Schema<ToneCurve>& schema) {
    schema.Field("first", &ToneCurve::first);
    schema.Field("second", &ToneCurve::second);
    schema.Field("slopes", &ToneCurve::slopes);
}

// Gives a cubic in t, which runs from 0 to 1 between the keys, so the slopes are scaled by the
// span. The default curve gives 0, 0, 1, 0, which is t itself. The least span avoids a division by
// zero when the keys share an x.
void ToneCurve::SetOn(Material& material) const {
    const float span = std::max(second.x - first.x, 1e-3f);
    const float rise = second.y - first.y;
    const Vec2 m = slopes * span;
    material.SetVector("_Range", {first.x, 1 / span, 0, 0});
    material.SetVector("_Cubic", {m.x + m.y - 2 * rise, 3 * rise - 2 * m.x - m.y, m.x, first.y});
}

void ToneMapping::Describe(Schema<ToneMapping>& schema) {
    schema.Field("remapCurve", &ToneMapping::remapCurve);
}

// Must be false whenever Bloom applies the curve, or it would be applied twice.
bool ToneMapping::HasWork() const {
    const Ref<Bloom> bloom = Get<Bloom>();
    return remapCurve != ToneCurve{} && !(bloom && bloom->IsRunning() && bloom->HasWork());
}

void ToneMapping::Apply(Texture& source, const Target& target) {
    remapCurve.SetOn(material_);
    target.Fill(source, material_);
}

void ColorGrading::Describe(Schema<ColorGrading>& schema) {
    schema.Field("saturation", &ColorGrading::saturation);
    schema.Field("contrast", &ColorGrading::contrast);
    schema.Field("tint", &ColorGrading::tint);
}

void ColorGrading::Apply(Texture& source, const Target& target) {
    material_.SetFloat("_Saturation", saturation);
    material_.SetFloat("_Contrast", contrast);
    material_.SetColor("_Tint", tint);
    target.Fill(source, material_);
}

}  // namespace talvoro
