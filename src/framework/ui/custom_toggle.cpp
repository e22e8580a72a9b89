#include "framework/ui/custom_toggle.h"

#include "engine/motion/animator.h"
#include "framework/ui/base_toggle_group.h"

namespace talvoro {

Ref<Animator> CustomToggle::Play(std::string_view state) {
    const Ref<Animator> animator = Get<Animator>();
    if (animator && Owner().IsActive()) animator->Play(std::string(state));
    return animator;
}

void CustomToggle::OnEnable() {
    Toggle::OnEnable();
    OnToggled();
}

void CustomToggle::OnToggled() {
    Play(IsOn() ? "Select" : "Idle");
}

void CustomToggle::PointAt() {
    SetOn(true);
    if (const auto group = Owner().GetInParents<BaseToggleGroup>()) group->ChangeStatus();
}

void CustomToggle::OnPointerEnter(const Pointer& pointer) {
    Toggle::OnPointerEnter(pointer);
    if (interactable) PointAt();
}

void CustomToggle::OnPointerDown(const Pointer& pointer) {
    if (!interactable) return;
    Toggle::OnPointerDown(pointer);
    // The keys may have moved the selection from under a resting mouse.
    if (!IsOn()) PointAt();
    if (const auto group = Owner().GetInParents<BaseToggleGroup>()) group->PressDown();
}

void CustomToggle::OnPointerUp(const Pointer& pointer) {
    const bool confirmed = IsHeld() && interactable && pointer.over;
    Toggle::OnPointerUp(pointer);
    // Back to rest, for a press that slid off or a panel whose items don't confirm.
    if (IsOn()) Play("Select");
    const auto group = Owner().GetInParents<BaseToggleGroup>();
    if (confirmed && group) group->Confirm();
}

}  // namespace talvoro
