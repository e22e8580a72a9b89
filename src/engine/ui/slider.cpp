/*
 * Turns a pointer's place on a track into a value from 0 to 1, and that value into the places of a
 * handle and a fill. A scroll view reads such a value as its scroll position. Drags and wheel
 * turns only change the value; the late tick then moves the objects to match, so a value set from
 * code shows in the same way.
 */
#include "engine/ui/slider.h"

#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"

namespace talvoro {
namespace {

constexpr float kWheelStep = 48;  // canvas units a notch

void MoveAlongAxis(Object& object, int axis, float place) {
    Vec3 position = object.LocalPosition();
    position[axis] = place;
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Widget>();
    schema.Field("value", &Slider::value_);
    schema.Field("vertical", &Slider::vertical);
    schema.Field("handle", &Slider::handle);
    schema.Field("fill", &Slider::fill);
    schema.Field("onChanged", &Slider::onChanged);
    schema.Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // The value is stored before the event fires, so a handler that sets the same value again
    // returns here instead of looping.
    if (std::isnan(value) || Clamp01(value) == value_) return;
    value_ = Clamp01(value);
    onChanged.Fire(value_);
}

void Slider::OnEnable() {
    Show();
}

void Slider::OnLateTick() {
    Show();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> point = FromPixels(Owner(), pointer.position);
    if (!interactable || !point) return;
    const Rect track = RectOf(Owner());
    // The flag is used as an index, 0 for x and 1 for y. On a track from 100 to 300 a point at 150
    // gives 0.25, and SetValue clamps a point beyond the ends.
    SetValue(((*point - track.min) / track.Size())[vertical]);
}

void Slider::Show() {
    const int axis = vertical;
    const Rect track = RectOf(Owner());
    if (handle) MoveAlongAxis(*handle, axis, Lerp(track.min, track.max, value_)[axis]);
    if (const Ref<Area> area = fill ? fill->Get<Area>() : nullptr) {
        area->stretch[axis] = value_;
        area->pivot[axis] = 0.5f;
        // With its pivot in the middle, the fill belongs at half the value: at 0.6 on a track from
        // 0 to 200 the handle stands at 120 and the fill's centre at 60.
        MoveAlongAxis(*fill, axis, Lerp(track.min, track.max, value_ / 2)[axis]);
    }
}

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content).Required();
    schema.Field("bar", &ScrollView::bar).Required();
}

float ScrollView::Overhang() const {
    return std::max(0.0f, (RectOf(*content).Size() - RectOf(Owner()).Size())[Axis()]);
}

void ScrollView::OnLateTick() {
    // The place where the content's low end meets the window's. With a window from -100 to 100 and
    // content from -300 to 300 this is 200; the overhang is 400, so a value of 0.5 puts the
    // content at 0.
    const float flush = (RectOf(Owner()).min - RectOf(*content).min)[Axis()];
    MoveAlongAxis(*content, Axis(), flush - bar->Value() * Overhang());
}

void ScrollView::MoveContent(float distance) {
    // Content moved right or up shows more of its low end, so the value falls: 40 units over an
    // overhang of 400 take off 0.1. Content that fits has no overhang to divide by and stays put.
    if (Overhang() > 0) bar->SetValue(bar->Value() - distance / Overhang());
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> from = FromPixels(Owner(), pointer.previous);
    const std::optional<Vec2> to = FromPixels(Owner(), pointer.position);
    if (from && to && bar->interactable) MoveContent((*to - *from)[Axis()]);
}

void ScrollView::OnWheel(float notches) {
    if (bar->interactable) MoveContent((bar->vertical ? -notches : notches) * kWheelStep);
}

}  // namespace talvoro
