/*
 * Drives the debug menu from the keyboard: a tick looks at F1, then Esc, then the keypad, and
 * turns them into opening, closing, going back or pressing an item. The switching of panels is
 * left to PanelManager, while this code adds a root panel, the displaying flag and the agreement
 * with UIControl, which may not call up its own menu while this one is shown. OnStart has to come
 * first, since it finds the panels and UIControl.
 */
#include "menus/debug/debug_menu_manager.h"

#include "engine/device/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/text_field.h"
#include "framework/game/game_manager.h"
#include "framework/save/global_config.h"
#include "framework/ui/ui_control.h"
#include "menus/debug/overlays.h"
#include "menus/debug/panel_instance.h"
#include "menus/debug/panel_select_level.h"

namespace talvoro {
namespace {

// The place in this array is the item's index, so Keypad1 presses item 0. A tenth item has no key.
constexpr Key kItemKeys[] = {Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4, Key::Keypad5,
                             Key::Keypad6, Key::Keypad7, Key::Keypad8, Key::Keypad9};

// Digits typed into a text field must not press items as well.
bool IsTyping() {
    const Ref<Object> selected = Selector::Selection();
    const Ref<TextField> field = selected ? selected->Get<TextField>() : nullptr;
    return field && field->IsTyping();
}

}  // namespace

void DebugMenuManager::Describe(Schema<DebugMenuManager>& schema) {
    schema.Extends<PanelManager>();
    schema.Field("DevFct", &DebugMenuManager::DevFct).Required();
    schema.Field("panelSelect", &DebugMenuManager::panelSelect).Required();
    schema.Action("EnableFPS", &DebugMenuManager::EnableFPS);
    schema.Action("EnableScreenDef", &DebugMenuManager::EnableScreenDef);
    schema.Action("EnableCatLocation", &DebugMenuManager::EnableCatLocation);
    schema.Action("DisplayCat", &DebugMenuManager::DisplayCat);
    schema.Action("DisplayBoy", &DebugMenuManager::DisplayBoy);
    schema.Action("Immortal", &DebugMenuManager::Immortal);
    schema.Action("SetDoubleJump", &DebugMenuManager::SetDoubleJump);
    schema.Action("SetCamFree", &DebugMenuManager::SetCamFree);
    schema.Action("SetPlayerSpeed", &DebugMenuManager::SetPlayerSpeed);
    schema.Action("SetTimeScale", &DebugMenuManager::SetTimeScale);
    schema.Action("ResetPosition", &DebugMenuManager::ResetPosition);
    schema.Action("KillSelf", &DebugMenuManager::KillSelf);
    schema.Action("BeckonPlayer2", &DebugMenuManager::BeckonPlayer2);
    schema.Action("OpenAllSavePoint", &DebugMenuManager::OpenAllSavePoint);
    schema.Action("CloseAllSavePoint", &DebugMenuManager::CloseAllSavePoint);
    schema.Action("ReloadScene", &DebugMenuManager::ReloadScene);
}

void DebugMenuManager::OnStart() {
    // The stored switch is copied once; OnTick looks only at the copy.
    enabled = GlobalConfig::GetConfig().debug;
    uiControl = GameManager::Instance().Get<UIControl>();
    panels = Owner().GetAllInChildren<PanelInstance>(Among::All);
}

void DebugMenuManager::OnTick() {
    if (!enabled) return;
    if (Input::Pressed(Key::F1)) {
        // F1 takes the closing branch while UIControl is active too, so this menu doesn't open on
        // top of that one.
        if (displaying || uiControl->GetIsActive()) {
            Hide();
            uiControl->setCanCallMuen(true);
        } else {
            Display();
        }
    }
    if (displaying && Input::Pressed(Key::Escape)) GoBack();

    // displaying is asked again because GoBack may just have closed the menu.
    if (!displaying || IsTyping()) return;
    for (int i = 0; i < std::ssize(kItemKeys); ++i) {
        if (Input::Pressed(kItemKeys[i])) PressItem(i);
    }
}

void DebugMenuManager::Display() {
    system->Owner().SetActive(true);
    // Needs at least one panel. currentPanel is empty here, as CloseAllPanels clears it, so the
    // root is given no parent.
    OpenPanel(panels.front());
    displaying = true;
    uiControl->setCanCallMuen(false);
}

void DebugMenuManager::Hide() {
    CloseAllPanels();
    system->Owner().SetActive(false);
    // Makes the level panel wait for a fresh press the next time it is opened, instead of acting
    // on what happens to be selected.
    panelSelect->firstTimePress = true;
    displaying = false;
}

void DebugMenuManager::Dismiss() {
    Hide();
    Run(AllowPauseMenu());
}

// Not at once, or the Esc that closed this menu would open that one.
Sequence DebugMenuManager::AllowPauseMenu() {
    co_await EndOfFrame();
    uiControl->setCanCallMuen(true);
}

void DebugMenuManager::GoBack() {
    if (currentPanel == panels.front()) {
        Dismiss();
    } else if (currentPanel && currentPanel->PanelParent) {
        panelSelect->firstTimePress = true;
        // OpenPanel would record the panel being left as its parent's parent, and going back would
        // then circle between the two.
        SwitchTo(*currentPanel->PanelParent);
    }
}

void DebugMenuManager::PressItem(int index) {
    // A digit beyond the last item does nothing, as 7 on a panel of five. A panel's list is empty
    // until its OnStart has run.
    if (!currentPanel || index >= std::ssize(currentPanel->items)) return;
    Object& item = currentPanel->items[index]->Owner();
    Select(item);
    if (const Ref<Widget> widget = item.Get<Widget>()) widget->Activate();
}

}  // namespace talvoro
