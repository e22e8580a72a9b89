#pragma once

#include <optional>
#include <string>

#include "engine/device/input.h"
#include "engine/ui/widget.h"

namespace talvoro {

// An on-screen button of the game itself, held by any number of fingers or by its control on the
// keyboard or a pad. One that is hidden, or covered by other UI, is off on those too.
class ControlButton : public Widget {
public:
    std::string control;  // "jump", "switch"...; empty for none
    Event onDown;
    Event onHeld;  // every frame from the down on
    Event onUp;

    static void Describe(Schema<ControlButton>& schema);

    // Whether a button took this frame's press of that control, so that nothing else should.
    static bool Claims(Control control);
    // For the input dispatch: fires the events of every running button.
    static void PollAll();

    bool IsHeld() const override { return down_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Poll();
    void SetDown(bool down);

    std::optional<Control> control_;
    bool keyed_ = false;
    bool down_ = false;
};

// An on-screen stick, worked by a finger anywhere in its area or by the direction controls.
class Joystick : public Widget {
public:
    Ref<Object> thumb;
    float reach = 30;        // how far the thumb travels
    float deadZone = 0.15f;  // of each axis, for fingers

    static void Describe(Schema<Joystick>& schema);

    // "Horizontal" or "Vertical", from -1 to 1; 0 while no stick is running.
    static float Axis(std::string_view name);
    Vec2 Deflection() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    std::optional<std::int64_t> finger_;
    Vec2 pull_{};
};

// Shows whichever of its objects suits what the player used last.
class InputHint : public Component {
public:
    Ref<Object> keyboard;  // also for the mouse
    Ref<Object> pad;
    Ref<Object> touch;

    static void Describe(Schema<InputHint>& schema);

    void OnStart() override { OnTick(); }
    void OnTick() override;
};

}  // namespace talvoro
