#pragma once

#include "engine/ui/toggle.h"

namespace talvoro {

class Animator;

// An item of a menu panel: pointing at it selects it, and lifting the finger confirms it. Its
// animator, if it has one, has the states "Idle", "Select", "PressDown" and "PressUp".
class CustomToggle : public Toggle {
public:
    // Plays a state of its animator and gives that animator; empty when it has none.
    Ref<Animator> Play(std::string_view state);

    void OnEnable() override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnToggled() override;

private:
    void PointAt();
};

}  // namespace talvoro
