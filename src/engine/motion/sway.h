#pragma once

#include <optional>

#include "engine/motion/paced.h"
#include "engine/scene/binding.h"

namespace talvoro {

// Keeps a piece of dressing gently alive around the pose it was placed in.
class Sway : public Component, public Paced {
public:
    static constexpr int kOrder = kEngineOrder;

    float period = 3;            // seconds
    std::optional<float> phase;  // share of a period; left out, it comes from the object's place
    float angle = 0;             // degrees to either side
    Vec2 bob{};                  // units to either side
    Vec2 pulse{};                // share of its scale
    float flicker = 0;           // share of its alpha that comes and goes
    float spin = 0;              // degrees a second

    static void Describe(Schema<Sway>& schema);

    void OnStart() override;
    void OnEnable() override { Wake(*this); }
    void OnVisible() override { Wake(*this); }

private:
    Pace Advance(float seconds) override;

    Sighting sighting_;
    Binding alpha_;
    Vec3 position_{};
    Vec3 angles_{};
    Vec3 scale_{1};
    float restAlpha_ = 1;
    float offset_ = 0;
    bool started_ = false;
};

}  // namespace talvoro
