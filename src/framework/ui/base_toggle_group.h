#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "framework/ui/action.h"

namespace talvoro {

class Animator;
class CustomToggle;

// The base of every menu screen. Its items are the CustomToggles on its direct children. It opens
// when it is enabled, and only `Close` closes it. Subclasses call the base's hooks first.
class BaseToggleGroup : public ToggleGroup, public IAction {
public:
    std::vector<Ref<CustomToggle>> list;
    Ref<Animator> _animator;  // of the item last selected, pressed or confirmed
    int currentConfirmIndex = 0;
    Ref<Object> _camera;
    bool IsEnable = false;

    // For a screen that confirms only through a button: the Confirm key presses this one, in
    // place of sending pressDown and pressUp.
    Ref<Button> confirmButton;

    static void Describe(Schema<BaseToggleGroup>& schema);

    void Execute(Operating op) override;
    bool IsObjActive() const override { return Owner().IsActive(); }
    void Close() override;  // takes this panel, and no other, off the stack
    virtual void Confirm();
    virtual void PressDown();
    virtual void ConfirmByAnimaton();
    virtual void SwitchConfirm(int index);  // the item's action; the base plays the sound
    virtual void ChangeStatus();
    virtual void Previous();
    virtual void Next();

    // The first item that is on, or -1.
    int SelectedIndex() const;

    void OnEnable() override;
    void OnStart() override;

private:
    void SelectFirst();
    void MoveSelection(int direction);
    Sequence ConfirmAfterPress();

    Task confirming_;
};

}  // namespace talvoro
