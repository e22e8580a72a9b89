#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class Animator;

// Sends out copies of a rock, one after another, once the cat has come by.
class RollingRockTrigger : public Component {
public:
    Ref<Object> rollingRock;  // the original, hidden from the start
    bool startRolling = false;
    float delayDropTime = 0;
    float spawnTime = 0;                  // rocks come this long plus a second apart
    Ref<RollingRockTrigger> rockTrigger;  // its partner in the other world
    Ref<Animator> piranhaFlowerAni;  // with a flower the rocks are spat; without, they just drop
    bool left = true;

    static void Describe(Schema<RollingRockTrigger>& schema);
    void SpawnRock();
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;
    void OnDisable() override { startRolling = false; }

private:
    Sequence RollingStart();
    Sequence SpawnWaves();
    void Launch();

    Vec3 rockPosition{};
    Task waves;
};

// Stops the waves when the cat comes by. Rocks on their way roll on.
class StopRollingRock : public Component {
public:
    std::vector<Ref<RollingRockTrigger>> rockTriggers;
    std::vector<Ref<RollingRockTrigger>> rockTriggersInside;

    static void Describe(Schema<StopRollingRock>& schema);
    void OnBodyEnter(Collider& other) override;
};

}  // namespace talvoro
