#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace talvoro {

// The base of what the player can work. One that is not interactable is drawn faint and does
// nothing. Widgets run in real time, so they work in a pause.
class Widget : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool navigable = false;  // a Selector can hold it, and a press gives it to the Selector
    float disabledAlpha = 0.4f;
    Ref<Object> face;  // if set, it swells under the mouse and shrinks under a press

    static void Describe(Schema<Widget>& schema);

    // What a click does.
    virtual void Activate() {}
    virtual bool IsHeld() const { return presses_ > 0; }

    void OnTick() override;
    void OnDisable() override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerLeave(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    int presses_ = 0;
    bool hovered_ = false;
};

class Button : public Widget {
public:
    Event onClick;

    static void Describe(Schema<Button>& schema);

    void Activate() override;
};

// Holds the one selected widget of a screen that has no navigation of its own. While it runs, the
// arrows move among the navigable siblings of that widget, and Confirm activates it.
class Selector : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Ref<Object> selected;

    // The running one and what it holds, if there is one.
    static Ref<Selector> Current() {
        return current_ && current_->IsRunning() ? current_ : nullptr;
    }
    static Ref<Object> Selection();

    void OnEnable() override { current_ = this; }
    void OnTick() override;

private:
    static inline Ref<Selector> current_;
};

}  // namespace talvoro
