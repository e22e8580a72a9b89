#pragma once

#include "engine/device/input.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "support/stage.h"

namespace talvoro {

// A stage with a player's hands. Each of these steps the frames in which the game sees it.
class UiStage : public Stage {
protected:
    static Vec2 MiddleOf(const std::string& reference) {
        const Object& object = At(reference);
        return ToPixels(object, RectOf(object).Centre()).value();
    }

    void Touch(Vec2 pixels, int finger = 1) {
        Input::FeedFinger(finger, pixels, true);
        Step();
    }
    void Lift(Vec2 pixels, int finger = 1) {
        Input::FeedFinger(finger, pixels, false);
        Step();
    }
    void Tap(const std::string& reference) {
        const Vec2 middle = MiddleOf(reference);
        Touch(middle);
        Lift(middle);
    }

    template <class ControlOrKey>
    void Press(ControlOrKey which) {
        Input::Feed(which, true);
        Step();
        Input::Feed(which, false);
        Step();
    }
};

}  // namespace talvoro
