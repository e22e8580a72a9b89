#pragma once

#include "engine/scene/template.h"
#include "menus/main/menu_screen.h"

namespace talvoro {

class UIControl;

// The pause menu: resume, back to the checkpoint, restart, load, main menu.
class GameToggleGroup : public MenuScreen {
public:
    Ref<Object> gameMenu;
    Template loadMenu;
    Ref<Object> _loadMenu;
    Ref<UIControl> uiControl;

    static void Describe(Schema<GameToggleGroup>& schema);

    void MenuSwitch();

    void Execute(Operating op) override;
    void SwitchConfirm(int index) override;
    void Close() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void Restart();
    void QuitToMainMenu();
};

}  // namespace talvoro
