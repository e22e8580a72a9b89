#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// On the cat's volume: whatever it meets on the layer "Danger" kills the cat.
class DeadTrigger : public Component {
public:
    void OnCreate() override;
    void OnBodyEnter(Collider& other) override;

private:
    Layer insterestLayer;
};

}  // namespace talvoro
