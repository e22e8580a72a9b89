#pragma once

#include "framework/game/managed_behaviour.h"

namespace talvoro {

class PlayerControl;

// A step that sinks under the cat, settles half way back up, and springs back when the cat
// leaves. It sits on a trigger below the object that it moves.
class StepsControl : public ManagedBehaviour {
public:
    enum class Status { Idle = -1, Sinking, Settling, Released };

    float value = 5;  // twice the depth that it sinks to
    bool IsActive = true;
    bool IsDisposabled = false;  // either of these leaves it down after its first sinking
    bool IsSpringBack = true;
    Status status = Status::Idle;

    static void Describe(Schema<StepsControl>& schema);

    void OnStart() override;
    void OnStep() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    // Both in shares of `value`: the height above its rest, and a speed.
    float Height() const;
    void Lift(float speed);

    float beginPosY = 0;
    Ref<PlayerControl> player;
};

}  // namespace talvoro
