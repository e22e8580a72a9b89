#include "components.h"

#include "cat/camera/backdrop.h"
#include "cat/camera/parallax.h"
#include "cat/camera/scrolling.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterCatCamera() {
    Register<BackdropBand, BackdropSpecks, ParallaxLayer, ParallaxLayer_SmallZone, ParallaxOption,
             StopBGFollowAndStar, StopBgParticlesFollow, ScrollingScript, CloudMachine,
             CloudObject>();
}

}  // namespace talvoro
