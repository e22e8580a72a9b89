#include "level/platforms/rope_rotate.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RopeRotate::Describe(Schema<RopeRotate>& schema) {
    schema.Field("originSpeed", &RopeRotate::originSpeed);
    schema.Field("startMoving", &RopeRotate::startMoving);
    schema.Field("oppsiteDirection", &RopeRotate::oppsiteDirection);
}

void RopeRotate::OnTick() {
    if (!startMoving) return;
    const Ref<Renderer> renderer = Get<Renderer>();
    if (!renderer) return;
    const float speed = oppsiteDirection ? -originSpeed : originSpeed;
    // The picture repeats, and the fraction alone stays exact however long the game runs.
    renderer->OwnMaterial()->textureOffset = {0, std::fmod(Clock::Now() * speed, 1.0)};
}

}  // namespace talvoro
