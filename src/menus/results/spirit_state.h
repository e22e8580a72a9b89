#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class Animator;

// A spirit on the results screen: once started, it jumps and rests in turn for ever.
class SpiritState : public Component {
public:
    Ref<Animator> _animator;
    std::string jumpName;
    std::string idleName;
    float animationTime = 0;  // seconds left in the present state
    float jumpTime = 0;
    float idleTime = 1.667f;
    int idleLoopNum = 2;
    bool isJump = false;
    bool run = false;

    static void Describe(Schema<SpiritState>& schema);

    // Only the first call counts.
    void PlayJump(std::string jump, float jumpSeconds, std::string idle, float idleSeconds);

    void OnCreate() override;
    void OnTick() override;

private:
    void Swap();
};

// Spirits that dance together, in the order in which they arrive.
class SpiritGroup : public Component {
public:
    std::vector<Ref<SpiritState>> spirits;
    bool isFinish = false;  // all of them have been started

    static void Describe(Schema<SpiritGroup>& schema);
};

}  // namespace talvoro
