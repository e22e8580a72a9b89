#pragma once

#include "story/quests/quest_actor.h"

namespace talvoro {

// A cobweb with spirits caught in it, which a torch from an earlier scene burns away.
class BreakCobweb : public QuestActor {
public:
    Ref<Timeline> timeline1;    // without the torch
    Ref<Timeline> timeline2;    // the burning
    Ref<Object> spiritsGroup1;  // caught
    Ref<Object> spiritsGroup2;  // free
    float dropWaitTime = 5;
    bool timeline1Played = false;

    static void Describe(Schema<BreakCobweb>& schema);

    void OnStart() override;
    void OnEnter() override;
    void OnDialogue() override;

private:
    Sequence ShowEnd();

    bool pickedTorch = false;
    bool burning = false;
};

// Destroys its object once the cobweb has been burnt.
class ShowCobwebInit : public Component {
public:
    void OnStart() override;
};

}  // namespace talvoro
