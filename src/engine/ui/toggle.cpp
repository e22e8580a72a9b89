/*
 * Keeps an on or off state with its mark, and switches off the sibling toggles of a group when one
 * goes on.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/schema.h"

namespace talvoro {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Widget>();
    schema.Field("isOn", &Toggle::on_);
    schema.Field("mark", &Toggle::mark);
    schema.Field("onChanged", &Toggle::onChanged);
    schema.Action("SetOn", &Toggle::SetOn);
}

bool Toggle::IsInGroup() const {
    return Owner().Parent() && Owner().Parent()->Get<ToggleGroup>();
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Set before the siblings are told, so their handlers already see this one on. They are
    // switched off, which skips the group loop and so goes no deeper.
    on_ = on;
    if (on && IsInGroup()) {
        for (const Ref<Object>& sibling : Owner().Parent()->Children()) {
            const Ref<Toggle> other = sibling ? sibling->Get<Toggle>() : nullptr;
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    if (mark) mark->SetActive(on);
    OnToggled();
    onChanged.Fire(on);
}

void Toggle::Activate() {
    // In a group this always asks for on, so a click on the toggle that is already on changes
    // nothing and fires nothing.
    if (interactable) SetOn(!on_ || IsInGroup());
}

void Toggle::OnEnable() {
    if (mark) mark->SetActive(on_);
}

}  // namespace talvoro
