/*
 * While begin is set, OnTick raises amount and hands it to the material found in OnStart.
 */
#include "level/dressing/wall_paint.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr float kWhole = 3;

}  // namespace

void WallPaint::Describe(Schema<WallPaint>& schema) {
    schema.Field("speed", &WallPaint::speed);
    schema.Field("amount", &WallPaint::amount);
    schema.Field("begin", &WallPaint::begin);
    schema.Action("Play", &WallPaint::Play);
}

void WallPaint::OnStart() {
    if (const Ref<Renderer> painting = Get<Renderer>()) mat = painting->OwnMaterial();
}

void WallPaint::OnTick() {
    if (!begin) return;
    // Tested before the step, so the material has already been given 3 or more and keeps it;
    // amount goes back to 0 for the next Play.
    if (amount >= kWhole) {
        amount = 0;
        begin = false;
        return;
    }
    amount += Clock::Delta() * speed;
    if (mat) mat->SetFloat("_DissAmount", amount);
}

}  // namespace talvoro
