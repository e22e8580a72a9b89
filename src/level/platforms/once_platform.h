#pragma once

#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Animator;

// A platform that vanishes a while after the cat lands on it, and comes back. It starts out
// solid for good; a clip or an event has to set `CanHidden` after that.
class OncePlatform : public ManagedBehaviour {
public:
    float HiddenTime = 2;
    float AppearTime = 2;
    bool CanHidden = true;

    static void Describe(Schema<OncePlatform>& schema);

    void OnStart() override;
    void AutoUpdate() override;
    void OnContactBegin(const Contact& contact) override;
    // The cat's box is a trigger, which meets solid volumes this way.
    void OnBodyEnter(Collider& body) override;

private:
    void SetHidden(bool hidden);

    Ref<Animator> _animator;
    bool _hiddenCountDownStart = false;
    bool _appearCountDownStart = false;
    float _hiddenTime = 0;
    float _appearTime = 0;
};

}  // namespace talvoro
