#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class PlayerControl;

// An ember. Once touched it trails the cat for a while, then flies in and is saved. If the cat
// dies first, it goes back to its place.
class CollectionElement : public Component, public GameManagerRoleListener {
public:
    std::string itemID;
    bool getElementImmediately = false;
    float followTime = 3;  // seconds
    float timeCount = 0;   // of those, how many are left

    static void Describe(Schema<CollectionElement>& schema);
    void OnStart() override;
    void OnTick() override;
    void OnBodyEnter(Collider& other) override;
    void PlayerDead() override;
    void PlayerRespawn() override;

private:
    static constexpr float followSpeed = 3;
    static constexpr float eatSpeed = 9;
    static constexpr Vec3 distance{0, 1000, 0};  // far out of view

    void KeepUpWithCat();
    void GetElement();

    Ref<PlayerControl> cat;
    Vec3 orignalPos{};
    bool touched = false;
    bool following = false;
    bool inTransDoor = false;
    bool lastInOutSide = true;
};

}  // namespace talvoro
