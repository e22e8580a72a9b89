/*
 * Opens a level and runs its flow. OnCreate finds the parts around the hub and, if the scene has a
 * cat, puts it at its spawn checkpoint. After that, pause, show time and death each change the
 * shared state first (the clock, gameState, the cat's flags, the input) and then tell the
 * listeners. Death and the return to a checkpoint are separate sequences that both go through
 * ShowBlackScreen, the checkpoint's ResetLevel and Respawn. Apart from the cat and a checkpoint,
 * which WireLevel relies on, the references may be empty and are tested before use.
 */
#include "framework/game/game_manager.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/previews.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/floating_base.h"
#include "cat/controller/jump_process.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/device/display.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_object_pool.h"
#include "framework/game/scene_name.h"
#include "framework/input/input_mgr.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/data_store.h"
#include "framework/save/preference_keys.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {
namespace {

// The first checkpoint of Level1 past the shrine that gives the double jump.
constexpr int kDoubleJumpCheckPoint = 18;
constexpr float kStrollSpeed = 0.29f;

void CountDeath() {
    DeathCountInfo deaths = StorageLoadAndSave::LoadDeathCountData();
    // The count stops at the largest int, since one more would overflow.
    if (deaths.count < std::numeric_limits<int>::max()) ++deaths.count;
    StorageLoadAndSave::SaveDeathCountData(deaths);
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("Player", &GameManager::Player);
    schema.Field("blackFade", &GameManager::blackFade);
    schema.Field("temp", &GameManager::temp);
    schema.Field("DeadWaitTime", &GameManager::DeadWaitTime);
    schema.Field("BGFollow", &GameManager::BGFollow);
    schema.Action("Pause", &GameManager::Pause);
    schema.Action("Resume", &GameManager::Resume);
    schema.Action("ShowTimeStart", &GameManager::ShowTimeStart);
    schema.Action("ShowTimeEnd", &GameManager::ShowTimeEnd);
    schema.Action("KillPlayer", &GameManager::KillPlayer);
    schema.Action("NearestSavePoint", &GameManager::NearestSavePoint);
    schema.Action("LoadSceneByName", &GameManager::LoadSceneByName);
    schema.Action("ShowBlackScreen", &GameManager::ShowBlackScreen);
    schema.Action("SetIfCanChangeWorld", &GameManager::SetIfCanChangeWorld);
}

void GameManager::OnCreate() {
    Init();
    if (Player) WireLevel();
    if (!temp) temp = Object::Create("Temp");
    info = DataStore::Read<GameDifficultInfo>(SaveKey::GameDifficult);
    // With no saved record the game counts as easy.
    difficulty = info ? info->difficult : kEasyDifficulty;
}

void GameManager::Init() {
    gameState = GameState::Running;
    input = Get<InputMgr>();
    checkPointControl = Get<CheckPointControl>();
    ChangeWorldScript = Get<ChangeWorld>();
    floatingBase = Get<FloatingBase>();
    collectionElementManager = Get<CollectionElementManager>();
    _cameraController = FindFirst<CameraController>();
}

void GameManager::WireLevel() {
    _instance = this;
    Player->Owner().SetActive(true);
    _animator = Player->Get<Animator>();
    GameTimeRecorder::Instance().IsCountingTime = true;
    // A new manager's saved scale is still 1, so a level that is opened while the clock stands at
    // 0 starts at normal speed.
    ResetTimeScale();
    Owner().Add<SwitchTexture>();
    if (input) input->Init();
    Player->Init();

    if (!checkPointControl || !checkPointControl->Init()) {
        throw ContentError("content/scenes/" + ActiveScene().Name() +
                           ".yaml: a level needs a checkpoint, and its hub a CheckPointControl");
    }
    CurCheckPoint = checkPointControl->SetPlayerSpawnPoint();
    CurCheckPoint->SetStatus(0);
    // Has to come before lastBoxID is overwritten below, because SetCatState reads it as the box
    // that the cat has just left.
    SetCatState();
    if (_cameraController) _cameraController->Init();

    if (collectionElementManager) {
        collectionElementManager->Init();
        lastSceneID = collectionElementManager->sceneNum;
        lastBoxID = collectionElementManager->boxNum;
    }
    Display::ShowCursor(false);
    // AutoUpdateManage::Add drops whoever signs up while there is no manager, so this one is made
    // while the level is being created.
    Owner().Add<AutoUpdateManage>()->target = Player->Owner();
}

void GameManager::SetCatState() {
    CurCheckPoint->IsActive = true;
    CurCheckPoint->SpawnPlayer(*Player);
    checkPointControl->StoreSavePoint();

    const std::string& scene = ActiveScene().Name();
    // In Level1 a start at checkpoint 17 leaves the double jump off and one at 18 turns it on; in
    // another scene it is on from the start.
    Player->jumpProc->multijump =
        scene != SceneName::Level1 || CurCheckPoint->PointIndex >= kDoubleJumpCheckPoint;
    // This holds for the start only: ShowTimeEnd turns the following on again.
    if (scene == SceneName::Level5 && _cameraController) _cameraController->FollowsPlayer = false;

    // The cat came out of a box into the chapter itself: with lastBoxID 2 and boxNum 0 it strolls
    // off after 1.5 seconds.
    if (lastBoxID > 0 && collectionElementManager && collectionElementManager->boxNum == 0) {
        After(1.5f, [this] { OutOfBoxStartWalk(); });
    }
}

// Turns the cat left when its respawn point lies left of the checkpoint, and otherwise keeps its
// facing. With the respawn point at x 3 and the checkpoint at x 5 it walks at -0.29. The sign is
// read after the turn, so that the cat moves the way it faces.
void GameManager::OutOfBoxStartWalk() {
    if (CurCheckPoint && CurCheckPoint->respawnPoint &&
        CurCheckPoint->respawnPoint->Position().x < CurCheckPoint->Position().x) {
        Player->moveProc->TurnLeft();
    }
    Player->SetMove(Player->moveProc->faceLeft ? -kStrollSpeed : kStrollSpeed);
}

CameraController& GameManager::CameraFor(const Component& needer) const {
    return needer.Needs(_cameraController, "the level's camera");
}

void GameManager::SendSaveMessage() {
    gamelistener.Tell(&GameManagerListener::OnGameSave);
}

void GameManager::EndFadeOut() {
    gamelistener.Tell(&GameManagerListener::GameStart);
}

void GameManager::BoxEnd() {
    gamelistener.Tell(&GameManagerListener::OnBoxEnd);
}

// Remembers one scale, not a stack of them. Going from 1 to 0.5 and then to 0 leaves 0.5 saved, so
// ResetTimeScale gives 0.5, and calling it again gives 0.5 once more.
void GameManager::SetTimeScale(float newTimeScale) {
    _savedTimeScale = Clock::Scale();
    Clock::SetScale(newTimeScale);
}

void GameManager::ResetTimeScale() {
    Clock::SetScale(_savedTimeScale);
}

void GameManager::Pause() {
    if (Clock::Scale() <= 0) {
        Resume();
        return;
    }
    // Saves the running scale, so a pause during slow motion resumes in slow motion. Only Paused
    // marks the pause; gameState keeps its value.
    SetTimeScale(0);
    Paused = true;
    gamelistener.Tell(&GameManagerListener::GamePause);
}

void GameManager::Resume() {
    ResetTimeScale();
    Paused = false;
    gamelistener.Tell(&GameManagerListener::GameResume);
}

// While gameState is ShowTime, NearestSavePoint refuses to run. The listeners are told last, so
// they find the input and the camera already switched over.
void GameManager::ShowTimeStart(bool haveBlackBar) {
    gameState = GameState::ShowTime;
    if (input) input->inputAvailable = false;
    if (_cameraController) {
        _cameraController->limitAvailable = false;
        if (haveBlackBar) _cameraController->BlackBarFadeIn();
    }
    gamelistener.Tell(&GameManagerListener::ShowTimeStart);
}

void GameManager::ShowTimeEnd(bool haveBlackBar) {
    gameState = GameState::Running;
    if (input) input->inputAvailable = true;
    if (_cameraController) {
        if (haveBlackBar) _cameraController->BlackBarFadeOut();
        _cameraController->limitAvailable = true;
        // Set even though ShowTimeStart leaves it alone, so a camera that was released before or
        // during the cutscene follows the cat again.
        _cameraController->FollowsPlayer = true;
    }
    gamelistener.Tell(&GameManagerListener::ShowTimeEnd);
}

void GameManager::KillPlayer() {
    if (playerIsDead || !Player) return;
    // Set before the listeners hear of it, so that a listener or a hazard that calls KillPlayer
    // again is turned away and the death counts once.
    playerIsDead = true;
    playerIsBusy = true;
    roleListener.Tell(&GameManagerRoleListener::PlayerDead);
    Player->Remove();
    if (input) input->inputAvailable = false;
    PlayDeathEffect();
    if (input && IsVibrationOn()) input->DoVibrate();
    // Deaths in a challenge aren't added to the saved count.
    if (!StorageLoadAndSave::isChallenge) CountDeath();
    Run(KillPlayerCo());
}

void GameManager::PlayDeathEffect() {
    GameObjectPool::Instance().PlayDisappearEffect(Player->Position());
    AudioManager::Instance().PlayCatDeathSound(Owner(), 0);
}

// The second half of a death. The screen starts to darken after 0.9 seconds, and the cat returns
// DeadWaitTime later, so with the default of 1 a death takes 1.9 seconds up to the respawn.
Sequence GameManager::KillPlayerCo() {
    co_await Seconds(0.9f);
    ShowBlackScreen();
    if (CurCheckPoint) CurCheckPoint->ResetLevel();
    if (_cameraController) _cameraController->FollowsPlayer = false;

    co_await Seconds(DeadWaitTime);
    // Without a checkpoint the cat stays dead and busy, and both KillPlayer and NearestSavePoint
    // go on ignoring calls.
    if (Respawn()) {
        playerIsDead = false;
        playerIsBusy = false;
    }
    if (Player->animator) Player->animator->Reset();
    if (_cameraController) _cameraController->WhenPlayerRespawn();
}

void GameManager::NearestSavePoint() {
    // A cutscene would go on without the cat, and might never give the input back.
    if (gameState == GameState::ShowTime) return;
    // The running task counts as well, since NearestSave sets neither of the cat's flags; a second
    // request would otherwise start a second return.
    if (!Player || playerIsDead || playerIsBusy || returning.IsRunning()) return;
    returning = Run(NearestSave());
}

// Like a death, but without the effect, the count and the PlayerDead event. Role listeners hear
// only PlayerRespawn, so they must cope with one that no death came before.
Sequence GameManager::NearestSave() {
    if (input) input->inputAvailable = false;
    ShowBlackScreen();
    Player->Remove();
    if (CurCheckPoint) CurCheckPoint->ResetLevel();
    if (_cameraController) _cameraController->WhenPlayerDead();

    co_await Seconds(DeadWaitTime);
    Respawn();
    if (_animator) _animator->SetTrigger("begin");
    if (_cameraController) _cameraController->WhenPlayerRespawn();
}

bool GameManager::Respawn() {
    if (!CurCheckPoint) return false;
    CurCheckPoint->SpawnPlayer(*Player);
    // Told after the spawn, so that listeners see the cat at the checkpoint.
    roleListener.Tell(&GameManagerRoleListener::PlayerRespawn);
    return true;
}

void GameManager::ShowBlackScreen() {
    if (!blackFade) return;
    blackFade->fadeInTime = 0.3f;
    blackFade->blackTime = 0.3f;
    blackFade->fadeOutTime = 0.6f;
    blackFade->StartFadeInOut();
}

void GameManager::LoadSceneByName(std::string sceneName) {
    // The name is moved into the callback, which runs after this call has returned and its
    // parameter is gone.
    After(0.1f, [name = std::move(sceneName)] { LoadScene(name); });
}

void GameManager::SetIfCanChangeWorld(bool flag) {
    if (ChangeWorldScript) ChangeWorldScript->canChange = flag;
}

bool GameManager::GetIfCanChangeWorld() const {
    return ChangeWorldScript && ChangeWorldScript->canChange;
}

}  // namespace talvoro
