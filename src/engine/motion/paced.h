#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Renderer;

// How soon something wants to be advanced again.
enum class Pace {
    Idle,    // not until it is woken
    Unseen,  // a few times a second, with all the time that has passed
    Busy,    // next frame
};

// A component that is advanced in the frame's animation phase only as often as it asks, so that
// what is idle costs nothing and what is off screen next to nothing.
class Paced {
public:
    bool realTime = false;  // goes on at time scale 0

    // For the frame.
    static void AdvanceAll();

protected:
    ~Paced() = default;

    // Has it advanced in this frame or the next. Call it when enabled, too.
    void Wake(Component& self);
    virtual Pace Advance(float seconds) = 0;

private:
    struct Entry;
    struct Lists;
    static void Visit(const Entry& entry);

    Pace pace_ = Pace::Idle;
    unsigned ticket_ = 0;  // only the latest entry in the lists counts
    double advancedAt_ = 0;
};

// Tells whether any of what an object and its children draw is in view.
class Sighting {
public:
    void Watch(const Object& object);
    // Unseen when there are renderers and no camera sees them; else Busy.
    Pace GetPace();
    // True if all the renderers are on that object, whose components then hear OnVisible.
    bool IsOnlyOn(const Object& object) const;
    // Cameras take a frame to notice what has just appeared.
    void Refresh() { grace_ = 2; }

private:
    std::vector<Ref<Renderer>> renderers_;
    int grace_ = 2;
};

}  // namespace talvoro
