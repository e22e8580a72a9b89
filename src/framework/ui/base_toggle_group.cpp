/*
 * Runs the shared behaviour of a menu panel: enabling it gathers its items, selects one and puts
 * the panel on the input stack. Commands then arrive through Execute, which moves the selection or
 * confirms it. A confirmation plays the item's press animation, waits briefly and ends in
 * SwitchConfirm, which subclasses override to act on the index. Close takes the panel off the
 * stack and lets the next enabling set it up afresh.
 */
#include "framework/ui/base_toggle_group.h"

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {
namespace {

constexpr float kPressUpSeconds = 0.1f;

bool IsUsable(Ref<CustomToggle> item) {
    return item && item->interactable;
}

bool IsChosen(Ref<CustomToggle> item) {
    return IsUsable(item) && item->IsOn();
}

}  // namespace

void BaseToggleGroup::Describe(Schema<BaseToggleGroup>& schema) {
    schema.Field("confirmButton", &BaseToggleGroup::confirmButton);
    schema.Action("Execute", &BaseToggleGroup::Execute);
    schema.Action("Close", &BaseToggleGroup::Close);
    schema.Action("Confirm", &BaseToggleGroup::Confirm);
    schema.Action("ConfirmByAnimaton", &BaseToggleGroup::ConfirmByAnimaton);
    schema.Action("Previous", &BaseToggleGroup::Previous);
    schema.Action("Next", &BaseToggleGroup::Next);
}

void BaseToggleGroup::OnEnable() {
    // Hiding and showing the object without Close keeps the items, the selection and the place on
    // the stack.
    if (IsEnable) return;
    list.clear();
    for (const Object* child : Owner().ChildList()) {
        if (const Ref<CustomToggle> item = child->Get<CustomToggle>()) list.push_back(item);
    }
    SelectFirst();
    UIInputManager::Instance().pushAction(this);
    IsEnable = true;
}

void BaseToggleGroup::OnStart() {
    // Without a main camera, _camera stays empty.
    if (const Ref<Camera> camera = Camera::Main()) _camera = camera->Owner();
}

void BaseToggleGroup::Execute(Operating op) {
    switch (op) {
        case Operating::up:
            return Previous();
        case Operating::down:
            return Next();
        case Operating::pressDown:
            return PressDown();
        case Operating::pressUp:
            return Confirm();
        default:
            return;
    }
}

void BaseToggleGroup::Close() {
    IsEnable = false;
    UIInputManager::Instance().RemoveAction(this);
}

void BaseToggleGroup::Confirm() {
    // An item that is on but not interactable can't be confirmed.
    const auto chosen = std::ranges::find_if(list, IsChosen);
    // A second confirmation during the first one's animation would run the action twice.
    if (chosen == list.end() || confirming_.IsRunning()) return;

    const int index = static_cast<int>(chosen - list.begin());
    _animator = (*chosen)->Play("PressUp");
    if (_animator) {
        // Stored because the selection may move during the wait; the item confirmed is the one
        // chosen at the press.
        currentConfirmIndex = index;
        confirming_ = Run(ConfirmAfterPress());
    } else {
        SwitchConfirm(index);
    }
}

Sequence BaseToggleGroup::ConfirmAfterPress() {
    co_await RealSeconds(kPressUpSeconds);
    SwitchConfirm(currentConfirmIndex);
}

void BaseToggleGroup::PressDown() {
    for (const Ref<CustomToggle>& item : list) {
        if (item && item->IsOn()) _animator = item->Play("PressDown");
    }
}

void BaseToggleGroup::ConfirmByAnimaton() {
    // Uses the index of the last animated confirmation, or 0 if there was none.
    SwitchConfirm(currentConfirmIndex);
}

void BaseToggleGroup::SwitchConfirm(int index) {
    // The index may be stale or its item destroyed by now; the sound is then played on the panel
    // itself.
    const bool known = index >= 0 && index < std::ssize(list) && list[index];
    AudioManager::Instance().PlayerUISound(known ? list[index]->Owner() : Owner(), 0, 1);
}

void BaseToggleGroup::ChangeStatus() {
    AudioManager::Instance().PlayerUISoundRandom(Owner(), 1);
}

void BaseToggleGroup::Previous() {
    MoveSelection(-1);
}

void BaseToggleGroup::Next() {
    MoveSelection(1);
}

int BaseToggleGroup::SelectedIndex() const {
    // Unlike IsChosen, this also accepts an item that isn't interactable.
    const auto on = std::ranges::find_if(list, [](auto item) { return item && item->IsOn(); });
    return on == list.end() ? -1 : static_cast<int>(on - list.begin());
}

void BaseToggleGroup::SelectFirst() {
    const auto first = std::ranges::find_if(list, IsUsable);
    // A panel with no usable item opens with nothing selected.
    if (first == list.end()) return;
    (*first)->SetOn(true);
    _animator = (*first)->Play("Select");
}

void BaseToggleGroup::MoveSelection(int direction) {
    const auto chosen = std::ranges::find_if(list, IsChosen);
    if (chosen == list.end()) return;

    const auto count = std::ssize(list);
    auto index = chosen - list.begin();
    do {
        // Adding count keeps the remainder from going negative: with 3 items, going back from 0
        // gives (0 - 1 + 3) % 3 = 2. The loop must end, because the starting item is itself usable
        // and is reached again after a full round.
        index = (index + direction + count) % count;
    } while (!IsUsable(list[index]));
    list[index]->SetOn(true);
    AudioManager::Instance().PlayerUISoundRandom(list[index]->Owner(), 1);
}

}  // namespace talvoro
