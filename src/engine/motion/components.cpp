/*
 * Passes the component types of this folder to Register in a single call; a new one that should be
 * registered along with them needs its header and its name here.
 */
#include "engine/components.h"

#include "engine/motion/animator.h"
#include "engine/motion/cutout.h"
#include "engine/motion/limb.h"
#include "engine/motion/particles.h"
#include "engine/motion/path_follower.h"
#include "engine/motion/path_tween.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/sway.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineMotion() {
    Register<Animator, Cutout, Limb, Particles, PathFollower, PathTween, Skeleton, Sway,
             Timeline>();
}

}  // namespace talvoro
