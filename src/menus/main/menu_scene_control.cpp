/*
 * Leads from the title prompt to the menu and from there into the game. At first only the prompt
 * reacts; any press shows the menu, and input opens a second later. After a challenge run the
 * prompt is skipped and the challenge list opens directly. GameStart and ContinueGame both run
 * ChangeScene, which fades out, prepares the save and loads the next scene.
 */
#include "menus/main/menu_scene_control.h"

#include <utility>

#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/localization/localization.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {
namespace {

constexpr float kMusicVolume = 0.6f;

}  // namespace

void MenuSceneControl::Describe(Schema<MenuSceneControl>& schema) {
    schema.Field("menuAnimator", &MenuSceneControl::menuAnimator).Required();
    schema.Field("anyKey", &MenuSceneControl::anyKey).Required();
    schema.Field("blackScene", &MenuSceneControl::blackScene).Required();
    schema.Field("logo", &MenuSceneControl::logo).Required();
    schema.Field("other", &MenuSceneControl::other);
    schema.Field("challenge", &MenuSceneControl::challenge);
    schema.Action("GameStart", &MenuSceneControl::GameStart);
    schema.Action("ContinueGame", &MenuSceneControl::ContinueGame);
}

void MenuSceneControl::OnStart() {
    GameTimeRecorder::Instance().StopCountingTime();
    Display::ShowCursor(true);
    // Reads and clears the flag in one step, so the shortcut is taken once per challenge run.
    if (std::exchange(StorageLoadAndSave::isChallenge, false)) {
        NoMoreAnyKey();
        if (other) other->SetActive(true);
        if (challenge) challenge->SetActive(true);
    } else {
        isAnyKey = false;
        TakeInput(false);
        // OnTick waits for an empty stack, so a panel left on it would keep the prompt from
        // reacting.
        UIInputManager::Instance().ClearUI();
    }
    blackScene->Play("FadeOut");
    AudioManager& audio = AudioManager::Instance();
    audio.SetMainBGMusic(audio.PlayBGSound(Camera::Main()->Owner(), 0, kMusicVolume, true));
}

void MenuSceneControl::OnTick() {
    if (isAnyKey || UIInputManager::Instance().GetInputStackCount() > 0) return;
    if (!Input::AnyPressed()) return;
    anyKey->SetTrigger("fadeOut");
    AnyKeyDown();
}

void MenuSceneControl::AnyKeyDown() {
    Localization::Instance().InitLanguageByLogin();
    // This sets isAnyKey at once, so further presses in the coming second do not start the
    // entrance again.
    ShowMenu();
    Run(PressAnyKey());
}

Sequence MenuSceneControl::PressAnyKey() {
    // The prompt has this second to fade before its object is switched off.
    co_await Seconds(1);
    TakeInput(true);
    anyKey->Owner().SetActive(false);
}

void MenuSceneControl::NoMoreAnyKey() {
    anyKey->Owner().SetActive(false);
    ShowMenu();
    blackScene->Owner().SetActive(false);
    TakeInput(true);
}

void MenuSceneControl::ShowMenu() {
    isAnyKey = true;
    menuAnimator->Owner().SetActive(true);
    menuAnimator->Play("show");
}

void MenuSceneControl::TakeInput(bool taken) {
    // Commands and pointer are blocked separately, so both have to change together.
    UIInputManager::Instance().canInput = taken;
    menuAnimator->Get<AlphaGroup>()->catchesPointer = taken;
}

void MenuSceneControl::Leave(bool newGame) {
    // The change takes about three seconds, and a second confirmation in that time is ignored.
    if (!leaving_.IsRunning()) leaving_ = Run(ChangeScene(newGame));
}

Sequence MenuSceneControl::ChangeScene(bool newGame) {
    menuAnimator->Play("hidden");
    logo->Play("logoAni_fadeOut");
    TakeInput(false);
    UIInputManager::Instance().ClearUI();
    co_await Seconds(2);

    GameManager::lastBoxID = 0;
    blackScene->Owner().SetActive(true);
    blackScene->Play("FadeIn");
    co_await Seconds(1);

    if (newGame) {
        StorageLoadAndSave::InitGame();
    } else {
        // Read again here, so the game continues from the record as it is stored now.
        checkPointInfo = StorageLoadAndSave::LoadCheckPointData();
        StorageLoadAndSave::SetNextSaveID(checkPointInfo.currentSaveSceneName,
                                          checkPointInfo.currentSaveID);
    }
    GameTimeRecorder::Instance().StartCountingTime();
    // The input manager is shared and was switched off above; left so, it would ignore input after
    // this scene too.
    UIInputManager::Instance().canInput = true;
    LoadScene(SceneName::Loading);
}

}  // namespace talvoro
