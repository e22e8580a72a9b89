#pragma once

#include "framework/save/save_records.h"
#include "menus/main/menu_screen.h"

// The main menu, and those of its screens that only lead on to others.
namespace talvoro {

class MenuSceneControl;

// Continue, New Game, Other, Load, Settings, Quit.
class MainToggleGroup : public MenuScreen {
public:
    Ref<Object> loadMenu;
    Ref<Object> dialog;
    Ref<Object> difficult;
    Ref<Object> other;
    Ref<Object> setting;
    Ref<MenuSceneControl> menuSceneControl;
    Ref<Object> continueBtn;

    static void Describe(Schema<MainToggleGroup>& schema);

    void Execute(Operating op) override { BaseToggleGroup::Execute(op); }  // there is no way back
    void SwitchConfirm(int index) override;
    void Close() override;
    void OnEnable() override;
};

// Asks before a new game replaces a save: No, Yes.
class DialogToggleGroup : public MenuScreen {
public:
    Ref<Object> dialogObj;
    Ref<Object> difficult;

    static void Describe(Schema<DialogToggleGroup>& schema);

    void Execute(Operating op) override { ExecuteInRow(op); }
    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(dialogObj); }
};

// Easy, normal. Nothing is stored until one is chosen, which starts the new game.
class GameDifficultToggleGroup : public MenuScreen {
public:
    Ref<Object> difficultObj;
    Ref<MenuSceneControl> menuSceneControl;
    GameDifficultInfo info;

    static void Describe(Schema<GameDifficultToggleGroup>& schema);

    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(difficultObj); }
};

// Skins, comics, challenges.
class OtherToggleGroup : public MenuScreen {
public:
    Ref<Object> otherObj;
    Ref<Object> skin;
    Ref<Object> comic;
    Ref<Object> challenge;

    static void Describe(Schema<OtherToggleGroup>& schema);

    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(otherObj); }
};

// Volume, language, vibration.
class SettingToggleGroup : public MenuScreen {
public:
    Ref<Object> settingObj;
    Ref<Object> volume;
    Ref<Object> language;
    Ref<Object> vibration;

    static void Describe(Schema<SettingToggleGroup>& schema);

    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(settingObj); }
};

}  // namespace talvoro
