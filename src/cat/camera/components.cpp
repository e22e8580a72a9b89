/*
 * Registers this folder's component classes with the engine in one call, RegisterCatCamera, and so
 * has to include the header of each class it names.
 */
#include "components.h"

#include "cat/camera/aspect_adapters.h"
#include "cat/camera/backdrop.h"
#include "cat/camera/camera_controller.h"
#include "cat/camera/camera_limit.h"
#include "cat/camera/camera_looks.h"
#include "cat/camera/camera_move.h"
#include "cat/camera/distortion.h"
#include "cat/camera/game_show_controller.h"
#include "cat/camera/material_effects.h"
#include "cat/camera/offset_zones.h"
#include "cat/camera/parallax.h"
#include "cat/camera/previews.h"
#include "cat/camera/scrolling.h"
#include "cat/camera/shakers.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterCatCamera() {
    // The first list holds the backdrop, parallax and scrolling classes, the second the remaining
    // camera classes. Preview and MaterialEffect are in neither, being bases: the classes derived
    // from them are listed instead.
    Register<BackdropBand, BackdropSpecks, ParallaxLayer, ParallaxLayer_SmallZone, ParallaxOption,
             StopBGFollowAndStar, StopBgParticlesFollow, ScrollingScript, CloudMachine,
             CloudObject>();
    Register<BossCamPreview, CameraController, CameraFOVSwitcher, CameraLimit, CameraMove,
             CameraOffSetByTrigger, CameraOffsetChange, CameraShake, ChangeCameraEffectManager,
             ChangeCameraEffectParameter, Distortion, GameShowController, InViewTrigger,
             OnCamBossRoom, OnCamRendererPreview, OnCameraRenderer, PointWithOffsetValue,
             ShakeCameraInCollider, SwitchPreview, SwitchTexture, TerrainSwitcher>();
}

}  // namespace talvoro
