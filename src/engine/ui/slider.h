#pragma once

#include "engine/ui/widget.h"

namespace talvoro {

// A value from 0 to 1 along its area, from the left or from the bottom.
class Slider : public Widget {
public:
    bool vertical = false;
    Ref<Object> handle;  // a child, moved along the area
    Ref<Object> fill;    // a child with an Area, stretched up to the handle
    Event onChanged;     // with the new value

    static void Describe(Schema<Slider>& schema);

    float Value() const { return value_; }
    void SetValue(float value);

    void OnEnable() override;
    void OnLateTick() override;
    void OnPointerDown(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void Show();

    float value_ = 0;
};

// A window on `content`, a child whose Area is larger than this object's (which should clip).
// The scroll position is a slider's value: 0 shows the content's left or bottom end, 1 the other.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Object> content;
    Ref<Slider> bar;  // the scrollbar; it needs no looks of its own

    static void Describe(Schema<ScrollView>& schema);

    void OnLateTick() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

private:
    int Axis() const { return bar->vertical ? 1 : 0; }
    float Overhang() const;
    void MoveContent(float distance);
};

}  // namespace talvoro
