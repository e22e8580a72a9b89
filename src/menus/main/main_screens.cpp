/*
 * Turns the choices of the main menu and its simple submenus into opening screens, starting a game
 * or quitting. A new game passes through the dialog if there is a save, then through the choice of
 * difficulty, which stores it and calls GameStart. Each screen receives the index of the confirmed
 * toggle, so the order of toggles in the scene must match the code.
 */
#include "menus/main/main_screens.h"

#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"
#include "menus/main/menu_scene_control.h"

namespace talvoro {
namespace {

enum class MainItem { Continue, NewGame, Other, Load, Settings, Quit };

// An index outside the list gives null, which Open ignores. For the extras, 1 picks the comics and
// 3 picks nothing.
Ref<Object> Pick(int index, std::initializer_list<Ref<Object>> screens) {
    return index >= 0 && index < std::ssize(screens) ? screens.begin()[index] : nullptr;
}

}  // namespace

void MainToggleGroup::Describe(Schema<MainToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("loadMenu", &MainToggleGroup::loadMenu);
    schema.Field("dialog", &MainToggleGroup::dialog);
    schema.Field("difficult", &MainToggleGroup::difficult);
    schema.Field("other", &MainToggleGroup::other);
    schema.Field("setting", &MainToggleGroup::setting);
    schema.Field("menuSceneControl", &MainToggleGroup::menuSceneControl);
    // Required because OnEnable uses it unchecked; the other references may be empty, as they are
    // tested before use.
    schema.Field("continueBtn", &MainToggleGroup::continueBtn).Required();
}

void MainToggleGroup::OnEnable() {
    // A save counts as present once at least one checkpoint has been recorded.
    const bool saved = !StorageLoadAndSave::LoadCheckPointData().saveIDData.empty();
    continueBtn->SetActive(saved);
    continueBtn->Get<CustomToggle>()->interactable = saved;
    // The base comes last, so that it starts with Continue already shown or hidden.
    MenuScreen::OnEnable();
}

void MainToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    switch (static_cast<MainItem>(index)) {
        case MainItem::Continue:
            if (menuSceneControl) menuSceneControl->ContinueGame();
            return;
        case MainItem::NewGame:
            // OnEnable shows Continue only when there is a save, so its state tells whether a
            // warning is needed.
            return Open(continueBtn->IsSelfActive() ? dialog : difficult);
        case MainItem::Other:
            return Open(other);
        case MainItem::Load:
            return Open(loadMenu);
        case MainItem::Settings:
            return Open(setting);
        case MainItem::Quit:
            return Device::RequestQuit();
    }
}

void MainToggleGroup::Close() {
    MenuScreen::Close();
    // This screen's Execute bypasses the cancel and esc handling of MenuScreen, so a call that
    // still arrives here is logged as an error.
    LogError("MainToggleGroup close");
}

void DialogToggleGroup::Describe(Schema<DialogToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("dialogObj", &DialogToggleGroup::dialogObj);
    schema.Field("difficult", &DialogToggleGroup::difficult);
}

void DialogToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    // Either answer closes the dialog, and only index 1, Yes, goes on. The save is not touched at
    // this stage.
    Close();
    if (index == 1) Open(difficult);
}

void GameDifficultToggleGroup::Describe(Schema<GameDifficultToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("difficultObj", &GameDifficultToggleGroup::difficultObj);
    schema.Field("menuSceneControl", &GameDifficultToggleGroup::menuSceneControl);
}

void GameDifficultToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    // Index 1 is normal, and any other index counts as easy. The choice is written before
    // GameStart begins the change of scene.
    info = {index == 1 ? kNormalDifficulty : kEasyDifficulty};
    DataStore::Write(SaveKey::GameDifficult, info);
    if (menuSceneControl) menuSceneControl->GameStart();
    Close();
}

void OtherToggleGroup::Describe(Schema<OtherToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("otherObj", &OtherToggleGroup::otherObj);
    schema.Field("skin", &OtherToggleGroup::skin);
    schema.Field("comic", &OtherToggleGroup::comic);
    schema.Field("challenge", &OtherToggleGroup::challenge);
}

void OtherToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    Open(Pick(index, {skin, comic, challenge}));
}

void SettingToggleGroup::Describe(Schema<SettingToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("settingObj", &SettingToggleGroup::settingObj);
    schema.Field("volume", &SettingToggleGroup::volume);
    schema.Field("language", &SettingToggleGroup::language);
    schema.Field("vibration", &SettingToggleGroup::vibration);
}

void SettingToggleGroup::SwitchConfirm(int index) {
    MenuScreen::SwitchConfirm(index);
    Open(Pick(index, {volume, language, vibration}));
}

}  // namespace talvoro
