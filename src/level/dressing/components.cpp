/*
 * Registers the scenery components, from sway meshes and water to masks, lights, skeleton helpers
 * and particles, through the single function RegisterLevelDressing.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/dressing/create_mesh.h"
#include "level/dressing/dressing.h"
#include "level/dressing/fade_mask.h"
#include "level/dressing/lights.h"
#include "level/dressing/manga_material_controller.h"
#include "level/dressing/particle_helpers.h"
#include "level/dressing/prop_motion.h"
#include "level/dressing/shake_script.h"
#include "level/dressing/skeleton_helpers.h"
#include "level/dressing/sprite_render_shadow.h"
#include "level/dressing/sway_control.h"
#include "level/dressing/uv_animation.h"
#include "level/dressing/wall_paint.h"
#include "level/dressing/water_ripple.h"

namespace talvoro {

// The calls group related types: scattered dressing, swaying meshes, surfaces, masks and lights,
// simple motion, skeletons and shadows, then particles. A new component needs its header included
// above and its name in one of these lists, and a type should stand in just one of them.
void RegisterLevelDressing() {
    Register<Dressing, Undressed>();
    Register<CreateMesh, SwayControl, MushRoomSwayControl>();
    Register<WaterRipple, UVAnimation, UVAnimCtrl, Waterfall, WallPaint, MangaMaterialController>();
    Register<FadeMask, FadeMaskTrigger, lightControl, MoveLightControl, StarBlink>();
    Register<BreathEffect, EffectRotate, WindMill, AnimationCurveTutor, GimzoCircle, ShakeScript>();
    Register<ControlSkeleton, AutoCullSkelAni, SpriteRenderShadow>();
    Register<ParticleAppear, ParticleAutoDestruction, ParticleDeadTime, ParticleDisapperAndDestroy,
             ParticleControl>();
}

}  // namespace talvoro
