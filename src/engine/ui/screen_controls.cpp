/*
 * Joins on-screen buttons and a stick with the keys and pads that do the same. Once a frame
 * PollAll polls the running buttons, and each merges its control with its pointer into one state
 * that fires the events. The stick works by itself: pointer calls set its pull, Axis reads it and
 * OnTick moves the thumb. Both enter shared state on enable and leave it on disable.
 */
#include "engine/ui/screen_controls.h"

#include <bitset>

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace talvoro {
namespace {

constexpr float kThumbSpeed = 14;  // reaches a second

std::vector<Ref<ControlButton>> runningButtons;
// The controls whose press a button took in the latest PollAll. Only the press is marked, not the
// frames for which the control is then held.
std::bitset<static_cast<size_t>(Control::Count)> claimed;
// The joystick enabled last, which is the one that Axis reads.
Ref<Joystick> runningStick;

// Tests only the point at the object's position. A hit within the object is no cover, and neither
// is no hit at all, so a button outside any canvas counts as uncovered.
bool IsCovered(const Object& object) {
    const std::optional<Vec2> middle = ToPixels(object);
    const Ref<Object> hit = middle ? HitTest(*middle) : nullptr;
    return hit && !hit->IsWithin(object);
}

}  // namespace

void ControlButton::Describe(Schema<ControlButton>& schema) {
    schema.Extends<Widget>();
    schema.Field("control", &ControlButton::control);
    schema.Field("onDown", &ControlButton::onDown);
    schema.Field("onHeld", &ControlButton::onHeld);
    schema.Field("onUp", &ControlButton::onUp);
}

bool ControlButton::Claims(Control control) {
    return claimed.test(static_cast<size_t>(control));
}

void ControlButton::PollAll() {
    claimed.reset();
    // An event may show or hide buttons, so this goes by index.
    for (size_t i = 0; i < runningButtons.size(); ++i) runningButtons[i]->Poll();
}

void ControlButton::OnEnable() {
    control_ = Input::ControlNamed(control);
    // A wrong name fails before the button is listed, while an empty one is allowed.
    if (!control_ && !control.empty()) {
        throw ContentError(Owner().Path() + ": there is no control \"" + control + "\"");
    }
    runningButtons.push_back(this);
}

void ControlButton::OnDisable() {
    Widget::OnDisable();
    std::erase(runningButtons, Ref<ControlButton>(this));
    // Cleared along with the pointer's hold, so that a button hidden while it is down still fires
    // onUp.
    keyed_ = false;
    SetDown(false);
}

void ControlButton::Poll() {
    // Only the press asks whether the button is interactable and uncovered. After that the key
    // keeps it down until released, even if something comes to lie over it.
    if (control_ && Input::Pressed(*control_) && interactable && !IsCovered(Owner())) {
        keyed_ = true;
        claimed.set(static_cast<size_t>(*control_));
    }
    if (control_ && !Input::Held(*control_)) keyed_ = false;
    SetDown(keyed_ || Widget::IsHeld());
    // Fires on the first frame too, right after onDown, unless onDown has disabled the button.
    if (down_) onHeld.Fire();
}

void ControlButton::SetDown(bool down) {
    // The state is stored before the event fires, so an onDown that disables its own button finds
    // it down and gets the onUp. An unchanged state fires nothing.
    if (std::exchange(down_, down) != down) (down ? onDown : onUp).Fire();
}

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Extends<Widget>();
    schema.Field("thumb", &Joystick::thumb);
    schema.Field("reach", &Joystick::reach);
    schema.Field("deadZone", &Joystick::deadZone);
}

float Joystick::Axis(std::string_view name) {
    if (!runningStick) return 0;
    const Vec2 deflection = runningStick->Deflection();
    return name == "Horizontal" ? deflection.x : name == "Vertical" ? deflection.y : 0;
}

Vec2 Joystick::Deflection() const {
    if (!interactable) return {};
    if (!finger_) return Input::Direction();
    // Each axis is cut by itself and not rescaled: with a dead zone of 0.2, a pull of (0.9, 0.1)
    // gives (0.9, 0).
    const auto alive = [this](float axis) { return std::abs(axis) < deadZone ? 0 : axis; };
    return {alive(pull_.x), alive(pull_.y)};
}

void Joystick::OnEnable() {
    runningStick = this;
}

void Joystick::OnDisable() {
    Widget::OnDisable();
    if (runningStick.Get() == this) runningStick = {};
    finger_.reset();
}

void Joystick::OnTick() {
    if (!thumb) return;
    // Under a finger the thumb shows the raw pull, dead zone or not.
    const Vec3 goal{(finger_ ? pull_ : Normalized(Deflection())) * reach, 0};
    if (goal == thumb->LocalPosition()) return;
    // A finger moves the thumb at once. Otherwise it glides, and covers one reach in 1/14 of a
    // second, whatever the frame rate.
    const float step = finger_ ? kInfinity : kThumbSpeed * reach * Clock::RealDelta();
    thumb->SetLocalPosition(MoveTowards(thumb->LocalPosition(), goal, step));
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    // The first finger owns the stick until it lifts, and OnDrag ignores the others.
    if (!finger_) finger_ = pointer.id;
    // The press sets the pull as well, or the one from the last touch would show until the finger
    // moved.
    OnDrag(pointer);
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (finger_ == pointer.id) finger_.reset();
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    // Measured from the object's position in its own space: with a reach of 50, a finger 30 units
    // to the right pulls 0.6. Beyond the reach only the direction counts. Off a canvas the pull is
    // zero.
    pull_ = FromPixels(Owner(), pointer.position).value_or(Vec2{}) / reach;
    if (glm::length(pull_) > 1) pull_ = Normalized(pull_);
}

void InputHint::Describe(Schema<InputHint>& schema) {
    schema.Field("keyboard", &InputHint::keyboard);
    schema.Field("pad", &InputHint::pad);
    schema.Field("touch", &InputHint::touch);
}

void InputHint::OnTick() {
    const InputKind kind = Input::LastUsed();
    const Ref<Object> shown = kind == InputKind::Pad     ? pad
                              : kind == InputKind::Touch ? touch
                                                         : keyboard;
    // SetActive is called only on a change. If the kind in use has no hint, the others are still
    // hidden.
    for (const Ref<Object>& hint : {keyboard, pad, touch}) {
        if (hint && hint->IsSelfActive() != (hint == shown)) hint->SetActive(hint == shown);
    }
}

}  // namespace talvoro
