/*
 * Registers the render components under the engine's start-up call, and has ForgetScenery called
 * when the active scene changes; a new component type here must join the Register list.
 */
#include "engine/components.h"

#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/color_effects.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/terrain.h"
#include "engine/render/trail.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineRender() {
    Register<Bloom, Camera, ColorGrading, Mesh, Sprite, Terrain, ToneMapping, Trail>();
    WhenActiveSceneChanges(ForgetScenery);
}

}  // namespace talvoro
