#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Switching worlds is only allowed to the right of it.
class CanChangeArea : public Component {
public:
    void OnTick() override;
};

// A volume in which the cat can't be inside: it is sent out, and can't switch until it leaves.
class cantChangeWorld : public Component {
public:
    void OnCreate() override;
    void OnBodyStay(Collider& body) override;
    void OnBodyLeave(Collider& body) override;
};

}  // namespace talvoro
