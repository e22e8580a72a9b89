/*
 * Turns a touch by the player into the current checkpoint and brings the cat back to it.
 * OnBodyEnter leads to Store, which has CheckPointControl swap the current checkpoint and save it.
 * That swap only sets a fade status; AutoUpdate then carries the glow there a step at a time.
 * SpawnPlayer and ResetLevel serve a respawn, and both leave their delayed part to a sequence.
 */
#include "framework/game/check_point.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/physics/volumes.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/game/rebuilt_section.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"

namespace talvoro {

void CheckPoint::Describe(Schema<CheckPoint>& schema) {
    schema.Field("isLoadPoint", &CheckPoint::isLoadPoint);
    schema.Field("respawnPoint", &CheckPoint::respawnPoint);
    schema.Field("needActiveSound", &CheckPoint::needActiveSound);
    schema.Field("fadeSpeed", &CheckPoint::fadeSpeed);
    schema.Field("NeedResetLevel", &CheckPoint::NeedResetLevel);
    schema.Field("LevelPrefab", &CheckPoint::LevelPrefab);
    schema.Field("LevelExists", &CheckPoint::LevelExists);
    schema.Field("needResetBGMusic", &CheckPoint::needResetBGMusic);
    schema.Field("originalSoundIndex", &CheckPoint::originalSoundIndex);
    schema.Field("IsFirstTime", &CheckPoint::IsFirstTime);
}

void CheckPoint::OnCreate() {
    for (const Ref<BoxVolume>& box : Owner().GetAll<BoxVolume>()) box->isTrigger = true;
    // Starts as the section placed in the scene; after the first rebuild it refers to the newest
    // copy instead.
    _levelInstance = LevelExists;
}

void CheckPoint::OnStart() {
    ManagedBehaviour::OnStart();
    glow.Find(Owner());
}

void CheckPoint::AutoUpdate() {
    if (status == FadeStatus::FadeWaiting) return;
    // A fadeSpeed of 2 with a frame of 0.02 s gives a step of 0.04, so a full fade takes 25
    // updates.
    const bool there = glow.Fade(status == FadeStatus::FadeIn, fadeSpeed * Clock::Delta());
    if (there) status = FadeStatus::FadeWaiting;
}

void CheckPoint::SetStatus(int i) {
    // Any other number, 1 included, halts a running fade where it stands.
    status = i == 0 || i == 2 ? static_cast<FadeStatus>(i) : FadeStatus::FadeWaiting;
}

void CheckPoint::OnBodyEnter(Collider& other) {
    // Entering the current checkpoint again neither saves nor plays the sound. An earlier one
    // becomes current again when touched, since losing its place cleared its IsActive.
    if (IsActive || !other.HasTag(TagName::Player)) return;
    GameManager::Instance().SendSaveMessage();
    if (needActiveSound) AudioManager::Instance().PlayCheckPointSound(Owner(), 1);
    Store();
}

void CheckPoint::Store() {
    CheckPointControl& control = *GameManager::Instance().checkPointControl;
    control.SetCurCheckPoint(this);
    // Set after SetCurCheckPoint, which clears the flag on the previous current checkpoint, and
    // that may be this very one. StoreSavePoint comes last because it reads the hub's current
    // checkpoint.
    IsActive = true;
    control.StoreSavePoint();
}

void CheckPoint::SpawnPlayer(PlayerControl& player) {
    GameManager& hub = GameManager::Instance();
    player.SetPosition(respawnPoint ? respawnPoint->Position() : Position());
    player.Owner().SetLocalAngles({});
    // The flag is passed by value, so the length of the wait depends on its state before Restore
    // runs.
    Run(PlayerInputAvailable(hub.playerIsDead));
    player.Restore();
    if (player.moveProc->faceLeft) player.moveProc->TurnRight();
    player.SetMove(0);

    hub.IsOutside = true;
    hub.playerIsBusy = false;
    if (hub.ChangeWorldScript) hub.ChangeWorldScript->PlayOutsideNature();
    if (hub._cameraController) hub._cameraController->_moveByTime = false;
}

Sequence CheckPoint::PlayerInputAvailable(bool afterDeath) {
    co_await Seconds(afterDeath ? 1 : 2.5f);
    const GameManager& hub = GameManager::Instance();
    // A cat that has died meanwhile gets its input from the next spawn.
    if (hub.input && hub.gameState == GameManager::GameState::Running && !hub.playerIsDead) {
        hub.input->inputAvailable = true;
    }
}

void CheckPoint::ResetLevel() {
    if (NeedResetLevel) Run(ResetLevelCo());
    if (const Ref<Camera> camera = Camera::Main(); camera && needResetBGMusic) {
        AudioManager& audio = AudioManager::Instance();
        const auto music = audio.PlayBGSound(camera->Owner(), originalSoundIndex, 0.6f, true);
        audio.ChangeGameBGMusic(music, false, 1);
    }
}

Sequence CheckPoint::ResetLevelCo() {
    co_await Seconds(0.15f);
    if (!_levelInstance) co_return;
    // Checkpoints may share a section, and each of them has to learn of the new one.
    std::vector<Ref<CheckPoint>> sharing = GameManager::Instance().checkPointControl->checkPoints();
    // Works on a copy, so the control's own list keeps all its checkpoints.
    std::erase_if(sharing, [&](const Ref<CheckPoint>& point) {
        return !point || point->_levelInstance != _levelInstance;
    });
    // The sharers are gathered before this line because they are recognised by the old instance,
    // which is replaced here.
    _levelInstance = RebuildSection(*_levelInstance, LevelPrefab);
    for (const Ref<CheckPoint>& point : sharing) point->_levelInstance = _levelInstance;
}

}  // namespace talvoro
