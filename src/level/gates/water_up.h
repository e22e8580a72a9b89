#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class PathFollower;

// Raises the water when the cat first comes by, and with it the rafts that ride on it.
class WaterUp : public Component {
public:
    Ref<Object> TargetNode;
    Ref<WaterUp> other;  // its copy in the other world, which rises with it

    static void Describe(Schema<WaterUp>& schema);

    void Raise();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnBodyEnter(Collider& body) override;

private:
    bool _canMove = false;
    Vec3 targetPosition{};
    std::vector<Ref<PathFollower>> platforms;
};

}  // namespace talvoro
