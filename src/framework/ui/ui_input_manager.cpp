/*
 * Turns key and pad input into commands for the top panel of a stack. Each tick OnTick picks one
 * listener, sends it the commands from the key table, and leaves Confirm to SendConfirm, which
 * pairs a press with its release. canInput silences every panel but those that always listen.
 * Panels add and remove themselves, and the stack holds references, so destroyed ones are dropped
 * before it is read.
 */
#include "framework/ui/ui_input_manager.h"

#include "engine/device/input.h"
#include "engine/ui/screen_controls.h"
#include "framework/ui/base_toggle_group.h"

namespace talvoro {
namespace {

struct CommandKey {
    Control control;
    Operating pressed;
    std::optional<Operating> released;
};

// A control without a third entry sends nothing on release. Confirm isn't here, because its
// release depends on where it was pressed.
constexpr CommandKey kCommandKeys[] = {
    {Control::Left, Operating::left},
    {Control::Right, Operating::right},
    {Control::Up, Operating::up, Operating::upReleased},
    {Control::Down, Operating::down, Operating::downReleased},
    {Control::Switch, Operating::tabLeft},
    {Control::Interact, Operating::tabRight},
    {Control::Back, Operating::cancel},
    {Control::Menu, Operating::esc},
};

}  // namespace

void UIInputManager::OnCreate() {
    PersistentSingleton::OnCreate();
    if (Existing() == this) Owner().KeepAcrossLoads();
}

void UIInputManager::DropDestroyed() {
    std::erase_if(actionStack, [](Ref<IAction> action) { return !action; });
}

void UIInputManager::pushAction(Ref<IAction> action) {
    DropDestroyed();
    if (action && std::ranges::count(actionStack, action) == 0) actionStack.push_back(action);
}

void UIInputManager::popAction() {
    // Only takes the panel off; its Close isn't called. On an empty stack nothing happens.
    RemoveAction(Peek());
}

void UIInputManager::RemoveAction(Ref<IAction> action) {
    std::erase(actionStack, action);
}

Ref<IAction> UIInputManager::Peek() {
    DropDestroyed();
    return actionStack.empty() ? nullptr : actionStack.back();
}

int UIInputManager::GetInputStackCount() {
    DropDestroyed();
    return static_cast<int>(actionStack.size());
}

Ref<IAction> UIInputManager::Listener() {
    const Ref<IAction> top = Peek();
    // A silent top panel isn't skipped: those below it get nothing either.
    return top && (canInput || top->IsAlwaysListening()) ? top : nullptr;
}

void UIInputManager::Execute(Operating op) {
    if (const Ref<IAction> panel = Listener()) panel->Execute(op);
}

void UIInputManager::ClosePeekUI() {
    if (const Ref<IAction> top = Peek()) top->Close();
}

void UIInputManager::CloseUI() {
    while (const Ref<IAction> top = Peek()) {
        top->Close();
        // Needed for panels whose Close leaves them on the stack, such as UIControl; without it
        // the loop would never end.
        RemoveAction(top);
    }
}

void UIInputManager::ClearUI() {
    actionStack.clear();
}

void UIInputManager::OnTick() {
    // One press never reaches two panels, whatever the first does with it.
    const Ref<IAction> panel = Listener();
    const auto send = [&](Operating op) {
        // Checked before each command, since an earlier one may have closed the panel or opened
        // another.
        if (Listener() == panel) Execute(op);
    };
    if (Input::AnyPressed()) send(Operating::anyKey);
    for (const auto& [control, pressed, released] : kCommandKeys) {
        if (Input::Pressed(control) && !ControlButton::Claims(control)) send(pressed);
        if (released && Input::Released(control)) send(*released);
    }
    if (Listener() == panel) SendConfirm();
}

void UIInputManager::SendConfirm() {
    if (Input::Pressed(Control::Confirm)) pressed_ = Listener();
    // If Confirm goes down on one panel and another takes over, the press is forgotten, so its
    // release can't confirm something on the new panel.
    if (!pressed_ || pressed_ != Listener()) {
        pressed_ = {};
        return;
    }

    // Empty for an entry that isn't a BaseToggleGroup; it then gets pressDown and pressUp.
    const Ref<BaseToggleGroup> group = pressed_.As<BaseToggleGroup>();
    const Ref<Button> button = group ? group->confirmButton : nullptr;
    if (Input::Pressed(Control::Confirm) && !button) Execute(Operating::pressDown);
    // A tap that starts and ends within one tick falls through and sends both commands at once.
    if (Input::Held(Control::Confirm)) return;

    // Without this, pressUp would be sent again on every later tick.
    pressed_ = {};
    if (!button) {
        Execute(Operating::pressUp);
    } else if (button->IsRunning()) {
        button->Activate();
    }
}

}  // namespace talvoro
