#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Particles;

// A flower that sheds its leaves once, when the cat brushes it.
class TouchFlower : public Component {
public:
    Ref<Particles> FlyLeaf;
    bool woodTrigger = false;  // a falling branch does it too

    static void Describe(Schema<TouchFlower>& schema);

    void OnBodyEnter(Collider& body) override;

private:
    bool _isActive = true;
};

}  // namespace talvoro
