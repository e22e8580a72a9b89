/*
 * Moves background layers by a share of the camera's movement and decides when they may move. Each
 * ParallaxLayer adds the camera's movement since its last run to its own position, so a pause is
 * made up for in one step. GameManager's BGFollow halts the layers together; StopBGFollowAndStar
 * sets it from the checkpoint at the start and from the cat's direction later. A
 * ParallaxLayer_SmallZone switches its own layer on and off by visibility.
 */
#include "cat/camera/parallax.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

// The first checkpoint past the place where the sky stops following.
constexpr int kFirstStillCheckPoint = 16;

}  // namespace

void ParallaxOption::Describe(Schema<ParallaxOption>& schema) {
    schema.Field("moveParallax", &ParallaxOption::moveParallax);
    schema.Action("SavePosition", &ParallaxOption::SavePosition);
    schema.Action("RestorePosition", &ParallaxOption::RestorePosition);
}

void ParallaxLayer::Describe(Schema<ParallaxLayer>& schema) {
    schema.Field("speedX", &ParallaxLayer::speedX);
    schema.Field("speedY", &ParallaxLayer::speedY);
    schema.Field("moveInOppositeDirection", &ParallaxLayer::moveInOppositeDirection);
    schema.Field("InOutside", &ParallaxLayer::InOutside);
}

void ParallaxLayer::OnStart() {
    const GameManager* hub = GameManager::Existing();
    // gameCamera stays empty here, and OnLateTick then returns at once.
    if (!hub || !hub->_cameraController) return;
    gameCamera = hub->_cameraController->Owner();
    options = gameCamera->Get<ParallaxOption>();
    previousCameraPosition = gameCamera->Position();

    // A small zone belongs to one place in the level, and mustn't jump to the camera.
    if (Get<ParallaxLayer_SmallZone>()) return;
    // Centres the layer on the camera and keeps its own depth. From checkpoint 16 on it stays
    // where the scene put it.
    if (StorageLoadAndSave::LoadCheckPointData().currentSaveID < kFirstStillCheckPoint) {
        SetPosition({Vec2(previousCameraPosition), Position().z});
    }
}

void ParallaxLayer::OnLateTick() {
    if (!gameCamera) return;
    const GameManager& hub = GameManager::Instance();
    // Returns without updating previousCameraPosition. If the camera goes from x 10 to 30
    // meanwhile, a layer with speedX 0.5 moves by 10 when it runs again.
    if (!hub.BGFollow || InOutside != hub.IsOutside) return;

    const Vec3 camera = gameCamera->Position();
    const bool moveParallax = options && options->moveParallax;
    // Only the change from off to on resets the reference, which makes this run's movement zero
    // and drops any distance still to be caught up.
    if (moveParallax && !previousMoveParallax) previousCameraPosition = camera;
    previousMoveParallax = moveParallax;

    const float sign = moveInOppositeDirection ? -1 : 1;
    // A camera step of 4 with speedX 0.5 moves the layer by 2, or by -2 in the opposite direction.
    // The zero keeps its depth.
    Owner().Translate((camera - previousCameraPosition) * Vec3(speedX, speedY, 0) * sign);
    previousCameraPosition = camera;
}

void ParallaxLayer_SmallZone::OnCreate() {
    _parallaxLayerScript = Get<ParallaxLayer>();
    // Collected once, so renderers added below this object later don't count as part of the zone.
    _renderers = Owner().GetAllInChildren<Renderer>();
}

void ParallaxLayer_SmallZone::OnStart() {
    // Matches _hasShowed, which starts false. OnTick acts only when visibility changes, so the two
    // must agree from the start.
    if (_parallaxLayerScript) _parallaxLayerScript->SetEnabled(false);
}

void ParallaxLayer_SmallZone::OnTick() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !_parallaxLayerScript) return;
    const bool seen = std::ranges::any_of(_renderers, [&](const Ref<Renderer>& renderer) {
        return renderer && camera->Sees(renderer->WorldBounds());
    });
    if (seen == _hasShowed) return;
    _hasShowed = seen;
    _parallaxLayerScript->SetEnabled(seen);
}

void StopBGFollowAndStar::Describe(Schema<StopBGFollowAndStar>& schema) {
    schema.Field("bg", &StopBGFollowAndStar::bg);
}

void StopBGFollowAndStar::OnStart() {
    const Ref<CheckPoint> current = GameManager::Instance().CurCheckPoint;
    // Checkpoint 15 still follows and 16 doesn't; without a current checkpoint the layers follow.
    SetFollowing(!current || current->PointIndex < kFirstStillCheckPoint);
}

void StopBGFollowAndStar::OnBodyLeave(Collider& other) {
    const Ref<PlayerControl> cat = GameManager::Instance().Player;
    if (!cat || !other.HasTag(TagName::Player)) return;
    // The direction comes from the way the cat faces as it leaves, not from the side it is on.
    const bool goingBack = cat->moveProc->faceLeft;
    SetFollowing(goingBack);
    if (const Ref<Camera> camera = Camera::Main(); goingBack && bg && camera) {
        // The backdrop was hidden while the camera went on, so it is brought back to the camera's
        // x at its own height and depth.
        bg->SetPosition({camera->Position().x, bg->Position().y, bg->Position().z});
    }
}

void StopBGFollowAndStar::SetFollowing(bool following) {
    GameManager::Instance().BGFollow = following;
    if (bg) bg->SetActive(following);
}

void StopBgParticlesFollow::Describe(Schema<StopBgParticlesFollow>& schema) {
    schema.Field("moveParticle", &StopBgParticlesFollow::moveParticle);
}

void StopBgParticlesFollow::OnTick() {
    const Ref<PlayerControl> cat = GameManager::Instance().Player;
    if (!cat || !moveParticle) return;
    const float past = cat->Position().x - Position().x;
    // With this object at x 10, a cat at 8 gives -2 and shows the particles. At exactly 10 they
    // stay as they are.
    if (past != 0) moveParticle->SetActive(past < 0);
}

}  // namespace talvoro
