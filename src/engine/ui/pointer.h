#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace talvoro {

// A finger or the mouse.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position{};    // in pixels; FromPixels gives it in an object's space
    Vec2 previous{};    // where it was at the last event
    bool over = false;  // still on the object that it went down on
};

// For components on an object with an Area. The topmost such object under a pointer catches it;
// a press, a drag or the wheel then goes to the nearest handler that takes it, from there upwards.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerLeave(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    // Follows every down: early, and not `over`, when another handler takes the drag.
    virtual void OnPointerUp(const Pointer&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}  // after the up
    virtual void OnWheel(float /*notches*/) {}
};

// The UI object that catches a pointer at these pixels, if any.
Ref<Object> HitTest(Vec2 pixels);

// Hands this frame's fingers and keys to the UI. Runs right after the input is taken in.
void DispatchUiInput();

}  // namespace talvoro
