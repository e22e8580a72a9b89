/*
 * Leads pointers, keys and pads to the same Activate: a pointer by its release over the widget,
 * the others through the selector's confirm. The selector holds the one selected object, which a
 * press on a navigable widget also sets. Widgets read it back each tick to size their face.
 */
#include "engine/ui/widget.h"

#include "engine/device/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/text_field.h"

namespace talvoro {
namespace {

constexpr float kHeldScale = 0.9f;
constexpr float kHoveredScale = 1.07f;
constexpr float kScaleSpeed = 2.2f;  // a second

bool IsNavigable(const Object& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    return widget && widget->IsRunning() && widget->navigable && widget->interactable;
}

// The nearest sibling that lies in that direction, favouring those straight ahead.
Ref<Object> Neighbour(Object& from, Vec2 direction) {
    // Starting from the object itself at a score of 0 keeps the selection in place when nothing
    // lies ahead, as siblings to the side or behind score 0 or less.
    Ref<Object> best = from;
    float bestScore = 0;
    for (Object* other : from.Parent()->ChildList()) {
        const Vec2 way = other->LocalPosition() - from.LocalPosition();
        if (way == Vec2{} || !IsNavigable(*other)) continue;
        // This is the cosine of the angle divided by the distance. Going right, a sibling at (100,
        // 0) scores 0.01 and one equally far at (60, 80) only 0.006.
        const float score = glm::dot(way, direction) / glm::dot(way, way);
        if (score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

void Widget::Describe(Schema<Widget>& schema) {
    schema.Field("interactable", &Widget::interactable);
    schema.Field("navigable", &Widget::navigable);
    schema.Field("disabledAlpha", &Widget::disabledAlpha);
    schema.Field("face", &Widget::face);
    schema.Action("Activate", &Widget::Activate);
}

void Widget::OnTick() {
    if (!face) return;
    const bool raised = hovered_ || (navigable && Selector::Selection() == Ref(Owner()));
    // The order matters: a disabled widget rests at 1 even while held or selected, and being held
    // outranks being raised.
    const float goal = !interactable ? 1 : IsHeld() ? kHeldScale : raised ? kHoveredScale : 1;
    const float scale = face->LocalScale().x;
    if (scale == goal) return;
    face->SetLocalScale(Vec3{MoveTowards(scale, goal, kScaleSpeed * Clock::RealDelta())});
}

void Widget::OnDisable() {
    // A press under way is forgotten, so its release finds no press and activates nothing.
    presses_ = 0;
    hovered_ = false;
}

void Widget::OnPointerEnter(const Pointer& pointer) {
    hovered_ = pointer.id == kMouseFinger;
}

void Widget::OnPointerLeave(const Pointer&) {
    hovered_ = false;
}

void Widget::OnPointerDown(const Pointer&) {
    if (!interactable) return;
    // A count rather than a flag, as several fingers can press at once and each lifts on its own.
    ++presses_;
    if (navigable && Selector::Current()) Selector::Current()->selected = Owner();
}

void Widget::OnPointerUp(const Pointer& pointer) {
    // A press that began while the widget was not interactable was never counted, so its release
    // must not activate it.
    if (presses_ == 0) return;
    --presses_;
    if (pointer.over && interactable) Activate();
}

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Widget>();
    schema.Field("onClick", &Button::onClick);
}

void Button::Activate() {
    if (interactable) onClick.Fire();
}

Ref<Object> Selector::Selection() {
    return Current() ? Current()->selected : nullptr;
}

void Selector::OnTick() {
    // Neighbour searches the parent's children, so an object without a parent can't be steered
    // from.
    if (!selected || !selected->Parent() || !IsNavigable(*selected)) return;
    const Ref<TextField> field = selected->Get<TextField>();
    const bool typing = field && field->IsTyping();

    // Letters that steer must not move the selection away from a field that is being typed in.
    const auto step = [typing](Control control, Key key) {
        // While typing only the arrow keys move the selection.
        return typing ? Input::Pressed(key) : Input::Pressed(control);
    };
    // Each press counts as 1, so opposite directions pressed together cancel out.
    const Vec2 direction{step(Control::Right, Key::Right) - step(Control::Left, Key::Left),
                         step(Control::Up, Key::Up) - step(Control::Down, Key::Down)};
    // A direction goes before a confirm pressed in the same frame, so the newly selected widget is
    // not activated by it.
    if (direction != Vec2{}) {
        selected = Neighbour(*selected, direction);
    } else if (Input::Pressed(Control::Confirm) && !typing) {
        selected->Get<Widget>()->Activate();
    }
}

}  // namespace talvoro
