#pragma once

#include "story/quests/quest_actor.h"

namespace talvoro {

class Animator;
class MoveProcess;

// The turtle on its back at the edge of the pond in Level1. The cat walks up from the right and
// shoves it in.
class HelpTurtle : public QuestActor {
public:
    Ref<Timeline> timeline;
    Ref<Object> showTurtle_fixed;  // the freed turtle
    bool isPlaying = false;        // the cat is on its way

    static void Describe(Schema<HelpTurtle>& schema);

    void OnStart() override;
    void OnDialogue() override;
    int GetTriggerDistance() const override { return disForNotice; }
    void OnStay() override;

private:
    float DistanceToEdge() const;
    void BeginPlaying();

    Ref<Animator> aniCat;
    Ref<MoveProcess> movCat;
    bool isClosed = true;  // near enough to kick
    float leftEdge = 685.6f;
    float minDis = 1.5f;
    int disForNotice = 5;
};

// Shows the turtle as it was left: before the cat helped it, or after.
class HelpTurtleInit : public Component {
public:
    Ref<Object> begin;
    Ref<Object> end;

    static void Describe(Schema<HelpTurtleInit>& schema);

    void OnStart() override;
};

}  // namespace talvoro
