#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Animator;

// A spider that walks to and fro. Its clip walks one leg of the way and then calls OnStep.
class MonsterMovingSpider : public Component {
public:
    bool firstLeft = true;
    Ref<Animator> ani;
    float aniSpeed = 0;

    static void Describe(Schema<MonsterMovingSpider>& schema);

    void OnStart() override;

private:
    void TurnRound();
    void Face();

    bool left = false;
};

// A spider that begins to attack after a delay, which sets it out of step with its neighbours.
class MonsterSpider : public Component {
public:
    Ref<Animator> aniController;
    float startDelay = 0;
    int distance = 55;  // from which it is heard

    static void Describe(Schema<MonsterSpider>& schema);

    void PlayAttackSound();

    void OnStart() override { Run(BeginAction()); }

private:
    Sequence BeginAction();
};

}  // namespace talvoro
