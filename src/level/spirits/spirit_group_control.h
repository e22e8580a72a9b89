#pragma once

#include "framework/game/managed_behaviour.h"

namespace talvoro {

class SpiritNormal;

// A zone that starts the paths of all the spirits below it when the cat walks in.
class SpiritGroupControl : public ManagedBehaviour {
public:
    bool onlyOneTime = true;
    float touchAgainInterval = 0;
    bool actionUseSecond = false;
    bool needLookAt = false;
    bool touched = false;

    static void Describe(Schema<SpiritGroupControl>& schema);

    void OnStart() override;
    void AutoUpdate() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    std::vector<Ref<SpiritNormal>> spirits;
    float timeCount = 0;
};

}  // namespace talvoro
