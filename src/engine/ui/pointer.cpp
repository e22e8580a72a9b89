/*
 * Turns the fingers, the mouse and the wheel into calls on handlers. Each pointer is hit-tested
 * against the canvases, and from the object hit the search goes up through the parents to the
 * nearest handler. A track per pointer remembers between frames what it hovers over, has pressed
 * and may drag. DispatchUiInput polls the screen buttons last, so that they see the outcome of
 * this frame's presses.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/device/input.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_controls.h"

namespace talvoro {
namespace {

constexpr float kDragThreshold = 8;  // canvas units that a press may wander before it is a drag

using PointerHook = void (PointerHandler::*)(const Pointer&);

// What is known of one pointer between frames.
struct Track {
    Vec2 position{};
    Vec2 pressedAt{};
    Ref<Component> hovered;
    // Emptied when another handler takes the drag, so that Follow doesn't send a second up at the
    // end.
    Ref<Component> pressed;
    // Chosen at the press and kept, wherever the pointer goes. It may be the pressed component
    // itself.
    Ref<Component> dragged;
    // Once set, Follow leaves the hover as it is.
    bool dragging = false;
};

std::map<std::int64_t, Track> tracks;

// Gives null for a component that isn't running, so one that stops in the middle of a press gets
// no further calls.
PointerHandler* AsHandler(Ref<Component> component) {
    return component && component->IsRunning() ? dynamic_cast<PointerHandler*>(component.Get())
                                               : nullptr;
}

enum class Taking { Presses, Drags };

Ref<Component> HandlerOn(const Object& object, Taking taking) {
    for (const auto& component : object.Components()) {
        const PointerHandler* handler = AsHandler(component.get());
        if (handler && (taking == Taking::Presses || handler->TakesDrags())) return component.get();
    }
    return {};
}

Ref<Component> NearestHandler(Ref<Object> object, Taking taking) {
    for (; object; object = object->Parent()) {
        if (const Ref<Component> handler = HandlerOn(*object, taking)) return handler;
    }
    return {};
}

Ref<Object> HitWithin(Object& object, Vec2 pixels, bool catching) {
    if (const Ref<AlphaGroup> group = object.Get<AlphaGroup>()) {
        // A group that lets pointers through does so for all below it, until an independent group
        // that catches them turns catching on again.
        catching = group->catchesPointer && (catching || group->independent);
    }
    const Ref<Area> area = object.Get<Area>();
    const std::optional<Vec2> point = area ? FromPixels(object, pixels) : std::nullopt;
    const bool inside = point && area->LocalRect().Contains(*point);
    if (area && area->clips && !inside) return {};

    const auto children = object.ChildList();
    // Backwards, because later siblings are drawn on top, and before the object itself, because
    // children cover their parent. A nested canvas is left out here, as HitTest visits the running
    // ones by their own order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActive() || (*child)->Get<Canvas>()) continue;
        if (const Ref<Object> hit = HitWithin(**child, pixels, catching)) return hit;
    }
    // An area that neither blocks nor has a handler lets the pointer through to what lies behind.
    const bool caught = catching && inside && (area->blocks || HandlerOn(object, Taking::Presses));
    return caught ? &object : nullptr;
}

void Send(Ref<Component> target, PointerHook hook, const Pointer& pointer) {
    if (PointerHandler* handler = AsHandler(target)) (handler->*hook)(pointer);
}

void Hover(Track& track, Ref<Component> handler, const Pointer& pointer) {
    if (handler == track.hovered) return;
    // The track changes before any call goes out, so handlers run with the new hover already
    // recorded.
    Send(std::exchange(track.hovered, handler), &PointerHandler::OnPointerLeave, pointer);
    Send(handler, &PointerHandler::OnPointerEnter, pointer);
}

void Drag(Track& track, Pointer pointer) {
    if (!track.dragged) return;
    // A handler that was itself pressed gets its drags from the first movement. Any other must
    // wait for the threshold, which at 2 pixels a unit is 16 pixels from where the press began.
    if (!track.dragging && track.dragged != track.pressed) {
        const float wandered = glm::distance(pointer.position, track.pressedAt);
        if (wandered < kDragThreshold * Canvas::PixelsPerUnit()) return;
        pointer.over = false;
        Send(std::exchange(track.pressed, {}), &PointerHandler::OnPointerUp, pointer);
    }
    track.dragging = true;
    Send(track.dragged, &PointerHandler::OnDrag, pointer);
}

void Follow(const Finger& finger) {
    Track& track = tracks[finger.id];
    // A press starts a fresh track but keeps the hover, so that the component hovered before still
    // gets its leave. With the position set here too, the first frame of a press never counts as a
    // movement.
    if (finger.began) track = {finger.position, finger.position, track.hovered};
    const Vec2 previous = std::exchange(track.position, finger.position);
    const bool moved = previous != finger.position;
    if (!finger.began && !moved && !finger.ended) return;

    const Ref<Object> hit = HitTest(finger.position);
    const Ref<Component> handler = NearestHandler(hit, Taking::Presses);
    if (finger.began) {
        track.pressed = handler;
        track.dragged = NearestHandler(hit, Taking::Drags);
    }
    const Pointer pointer{finger.id, finger.position, previous, handler == track.pressed};

    // Before the hover, because a drag that starts now must already hold it still.
    if (moved) Drag(track, pointer);
    if ((finger.began || moved) && !track.dragging) Hover(track, handler, pointer);
    if (finger.began) Send(handler, &PointerHandler::OnPointerDown, pointer);
    if (!finger.ended) return;

    Send(track.pressed, &PointerHandler::OnPointerUp, pointer);
    if (track.dragging) Send(track.dragged, &PointerHandler::OnDragEnd, pointer);
    // A lifted finger points at nothing, so its hover ends and its track is dropped. The mouse
    // goes on pointing and keeps both.
    if (finger.id != kMouseFinger) {
        Hover(track, {}, pointer);
        tracks.erase(finger.id);
    }
}

// A mouse that lies still points at nothing new, or it would fight the keys for the selection.
void FollowFreeMouse() {
    Track& track = tracks[kMouseFinger];
    const Vec2 position = Input::MousePosition();
    if (position != track.position) {
        const Pointer pointer{kMouseFinger, position, std::exchange(track.position, position)};
        Hover(track, NearestHandler(HitTest(position), Taking::Presses), pointer);
    }
    if (Input::Wheel() == 0) return;
    if (PointerHandler* handler = AsHandler(NearestHandler(HitTest(position), Taking::Drags))) {
        handler->OnWheel(Input::Wheel());
    }
}

}  // namespace

Ref<Object> HitTest(Vec2 pixels) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    // From the top canvas down; the first hit ends the search, so each pointer has one object at
    // most.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Ref<Object> hit = HitWithin((*canvas)->Owner(), pixels, true)) return hit;
    }
    return {};
}

void DispatchUiInput() {
    bool mouseDown = false;
    for (const Finger& finger : Input::Fingers()) {
        Follow(finger);
        mouseDown |= finger.id == kMouseFinger;
    }
    // A mouse among the fingers has been dealt with by Follow. The wheel is therefore not read
    // during that time.
    if (!mouseDown) FollowFreeMouse();
    ControlButton::PollAll();
}

}  // namespace talvoro
