#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Sets its bridges moving and lights their runes, once for both worlds.
class BridgeMovingTrigger : public Component {
public:
    bool actived = false;
    Ref<BridgeMovingTrigger> other;
    std::vector<Ref<Object>> bridges;  // each with a MovingPlatform
    bool show = false;
    std::vector<Ref<Object>> runes;
    float duration = 0;

    static void Describe(Schema<BridgeMovingTrigger>& schema);

    void Move();
    void runeFadeIn(Object& rune) const;

    void OnTick() override;
    void OnBodyEnter(Collider& body) override;

private:
    float t = 0;
};

}  // namespace talvoro
