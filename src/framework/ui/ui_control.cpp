/*
 * Opens and closes the pause menu from the bottom of the panel stack. Menu commands reach it only
 * when no other panel lies above it. canCallMenu is the gate: OnStart and ResumeGame open it, and
 * OpenUI shuts it while the menu is up.
 */
#include "framework/ui/ui_control.h"

#include "engine/scene/schema.h"
#include "engine/ui/widget.h"
#include "framework/game/game_manager.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {

void UIControl::Describe(Schema<UIControl>& schema) {
    schema.Field("UI", &UIControl::UI);
    schema.Field("UI_Mobile", &UIControl::UI_Mobile);
    schema.Field("_system", &UIControl::_system);
    schema.Field("controlErrorPrefab", &UIControl::controlErrorPrefab);
    schema.Field("isActive", &UIControl::isActive);
    schema.Action("OpenUI", &UIControl::OpenUI);
    schema.Action("CloseUI", &UIControl::CloseUI);
    schema.Action("ResumeGame", &UIControl::ResumeGame);
}

void UIControl::OnCreate() {
    // Without a UI object the panel is made with no parent.
    controlError = controlErrorPrefab.Make({UI ? UI->Parent() : nullptr, Position(), Vec3{}});
}

void UIControl::OnStart() {
    UIInputManager::Instance().pushAction(this);
    if (_system) _system->Owner().SetActive(true);
    canCallMenu = true;
}

void UIControl::OnFocus(bool focused) {
    // Regaining focus doesn't hide the panel; it stays until it is closed.
    if (!focused && controlError) controlError->SetActive(true);
}

void UIControl::Execute(Operating op) {
    if (canCallMenu && (op == Operating::callMenu || op == Operating::esc)) OpenUI();
}

void UIControl::OpenUI() {
    if (!UI_Mobile) return;  // nothing could end the pause
    UI_Mobile->SetActive(true);
    if (_system) _system->Owner().SetActive(true);
    canCallMenu = false;
    // A cutscene may have turned the keys off, but a menu that opens must answer them.
    UIInputManager::Instance().canInput = true;
    // When time already stands still, another call would end the pause instead of starting it.
    if (Clock::Scale() > 0) GameManager::Instance().Pause();  // it toggles
}

void UIControl::CloseUI() {
    GameManager::Instance().Paused = false;
    // Clears the selection so that no item of the hidden menu stays selected.
    if (_system) _system->selected = {};
    if (UI_Mobile) UI_Mobile->SetActive(false);
    isActive = false;
    ResumeGame();
}

void UIControl::ResumeGame() {
    GameManager::Instance().Resume();
    canCallMenu = true;
}

}  // namespace talvoro
