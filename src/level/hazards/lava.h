#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class Sprite;
class Timeline;

// Kills a cat that is within the outline of its sprite's picture, which needs five points or more.
class LavaDead : public Component {
public:
    bool isOutSide = false;  // the world that it belongs to

    static void Describe(Schema<LavaDead>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    bool Contains(Vec2 point);

    Ref<Sprite> spriteRenderer;
    std::vector<Vec2> physicsShape;
};

// Swaps lava for stone when the cat first comes by.
class LavaHideTrigger : public Component {
public:
    Ref<Object> lava;
    Ref<Object> stone;

    static void Describe(Schema<LavaHideTrigger>& schema);
    void OnBodyEnter(Collider& other) override;

private:
    bool actived = false;
};

// Plays a timeline whenever the cat comes by, and stops it when the cat respawns.
class LavaTimelineController : public Component, public GameManagerRoleListener {
public:
    Ref<Timeline> timeline;
    float delayTime = 0;

    static void Describe(Schema<LavaTimelineController>& schema);
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;
    void PlayerRespawn() override;

private:
    Sequence TimelinePlay();
};

}  // namespace talvoro
