#pragma once

#include "engine/ui/widget.h"

namespace talvoro {

// At most one of the toggles on its direct children is on.
class ToggleGroup : public Component {};

// On or off. A click flips it; in a group a click only ever switches it on.
class Toggle : public Widget {
public:
    Ref<Object> mark;  // active while it is on
    Event onChanged;   // with the new state

    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    void Activate() override;
    void OnEnable() override;

protected:
    virtual void OnToggled() {}

private:
    bool IsInGroup() const;

    bool on_ = false;
};

}  // namespace talvoro
