#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class Renderer;

// Sends ripples over its own surface and a second one from where the cat drops in, two at a time.
class WaterRipple : public Component {
public:
    static constexpr float MAXFLOATTIME = 10;  // the spread time of a ripple that is gone

    Ref<Renderer> waterPlane;
    float dropRippleHeight = 1;
    float dropRippleFadingSpeed = 1;  // one over the seconds that a ripple lasts
    float timeShift = 0;              // a new ripple's head start, as a share of its life
    bool tutleRipple = false;         // set it for the one ripple of the turtle's dive
    bool tutleStop = false;

    static void Describe(Schema<WaterRipple>& schema);
    void OnStart() override;
    void OnStep() override;
    void OnBodyEnter(Collider& other) override;
    void OnQuit() override { Calm(); }

private:
    struct Ripple {
        const char* position;  // the names of its properties
        const char* height;
        const char* spreadTime;
        bool running = false;
        float clock = 0;  // from 0 to 1
    };

    void Drop(Ripple& ripple, Vec3 at, float height);
    void Spread(Ripple& ripple);
    void Calm();

    std::array<Ripple, 2> ripples{
        {{"_CatPosition_1", "_CatRippleMaxHeight_1", "_CatRippleSpreadTime_1"},
         {"_CatPosition_2", "_CatRippleMaxHeight_2", "_CatRippleSpreadTime_2"}}};
    std::vector<MaterialRef> surfaces;
};

}  // namespace talvoro
