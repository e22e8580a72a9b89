/*
 * Runs the pause menu over a level. OnStart makes the load screen once and keeps it hidden; each
 * enabling then sets what fits the state of the game. Choices that stay in the level go through
 * Close, which also resumes the game, while restarting and quitting end in HandOff.
 */
#include "menus/main/game_toggle_group.h"

#include "engine/device/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_control.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {
namespace {

// These are positions in the toggle list, so the order must match the scene's.
enum Item { kResume, kCheckpoint, kRestart, kLoad, kMainMenu };

void HandOff(const std::string& scene) {
    // The destination has to be noted before the loading scene is requested.
    StorageLoadAndSave::SetNextSaveID(scene, 0);
    UIInputManager::Instance().ClearUI();
    GameManager::Instance().LoadSceneByName(SceneName::Loading);
}

}  // namespace

void GameToggleGroup::Describe(Schema<GameToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("gameMenu", &GameToggleGroup::gameMenu).Required();
    schema.Field("loadMenu", &GameToggleGroup::loadMenu);
    schema.Action("MenuSwitch", &GameToggleGroup::MenuSwitch);
}

void GameToggleGroup::OnCreate() {
    uiControl = GameManager::Instance().Get<UIControl>();
}

void GameToggleGroup::OnStart() {
    MenuScreen::OnStart();
    _loadMenu = loadMenu.Make({gameMenu->Parent(), gameMenu->Position(), Vec3{}});
    if (_loadMenu) _loadMenu->SetActive(false);
    // A challenge run offers no jump to other load points.
    if (StorageLoadAndSave::isChallenge) list.at(kLoad)->interactable = false;
}

void GameToggleGroup::OnEnable() {
    MenuScreen::OnEnable();
    const GameManager::GameState state = GameManager::Instance().gameState;
    if (state == GameManager::GameState::ShowTime) AudioManager::Instance().StopBGM();
    // Going back to a checkpoint is offered only while the game is in its Running state.
    list.at(kCheckpoint)->interactable = state == GameManager::GameState::Running;
    Display::ShowCursor(true);
}

void GameToggleGroup::MenuSwitch() {
    if (gameMenu->IsSelfActive()) return Close();
    Open(gameMenu);
}

void GameToggleGroup::Execute(Operating op) {
    if (op == Operating::callMenu) return Close();
    MenuScreen::Execute(op);
}

void GameToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    switch (index) {
        case kResume:
            return Close();
        case kCheckpoint:
            // Closing first resumes the game before it is sent to the save point.
            Close();
            return GameManager::Instance().NearestSavePoint();
        case kRestart:
            return Restart();
        case kLoad:
            return Open(_loadMenu);
        case kMainMenu:
            return QuitToMainMenu();
    }
}

// The active scene is loaded again from save ID 0. isChallenge is left as it is, so a challenge
// run remains one.
void GameToggleGroup::Restart() {
    Close();
    HandOff(ActiveScene().Name());
}

void GameToggleGroup::QuitToMainMenu() {
    // If this stayed set, MenuSceneControl would skip the title prompt and open the challenge
    // list. Close is not used here, so the cursor stays visible and paused music is not continued.
    StorageLoadAndSave::isChallenge = false;
    GameTimeRecorder::Instance().IsCountingTime = false;
    uiControl->ResumeGame();
    HandOff(SceneName::MainMenu);
}

void GameToggleGroup::Close() {
    CloseAndHide(gameMenu);
    Display::ShowCursor(false);
    if (AudioManager::Instance().pause) AudioManager::Instance().ContinueBGM();
    uiControl->ResumeGame();
}

}  // namespace talvoro
