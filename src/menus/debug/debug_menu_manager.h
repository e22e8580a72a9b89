#pragma once

#include "menus/debug/panel_manager.h"

namespace talvoro {

class DevFunction;
class PanelSelectLevel;
class TextField;
class UIControl;

// The developer's menu in a level, deaf unless the stored debug switch is on. F1 opens and closes
// it, Esc goes back, and the keypad presses items by number. The first panel below it is its root.
class DebugMenuManager : public PanelManager {
public:
    Ref<DevFunction> DevFct;
    Ref<PanelSelectLevel> panelSelect;
    Ref<UIControl> uiControl;
    bool enabled = false;  // the debug switch
    bool displaying = false;

    static void Describe(Schema<DebugMenuManager>& schema);

    void GoBack();
    void Dismiss();

    // The cheats, for the panels' items.
    void EnableFPS(bool on);
    void EnableScreenDef(bool on);
    void EnableCatLocation(bool on);
    void DisplayCat(bool on);
    void Immortal(bool on);
    void SetDoubleJump(bool on);
    void SetCamFree(bool on);
    void SetPlayerSpeed(Ref<TextField> input);
    void SetTimeScale(Ref<TextField> input);
    void ResetPosition();
    void KillSelf();
    void OpenAllSavePoint();
    void CloseAllSavePoint();
    void ReloadScene();
    // There is no second character.
    void DisplayBoy(bool /*on*/) {}
    void BeckonPlayer2() {}

    void OnStart() override;
    void OnTick() override;

private:
    void Display();
    void Hide();
    void PressItem(int index);
    Sequence AllowPauseMenu();
};

}  // namespace talvoro
