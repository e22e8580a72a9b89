#pragma once

#include "story/quests/quest_actor.h"

namespace talvoro {

class Animator;

// The rabbit. It points at its cave once, and opens it for a carrot brought from an earlier scene.
class PointTheCave : public QuestActor {
public:
    Ref<Animator> ani;
    Ref<Timeline> timeline1;  // it points
    Ref<Timeline> timeline2;  // the carrot is handed over
    Ref<Object> carrot;       // in its paw

    static void Describe(Schema<PointTheCave>& schema);

    void OnStart() override;
    void OnEnter() override;
    void OnDialogue() override;

private:
    void Point();
    void TakeCarrot();

    bool pickedCarrot = false;
    bool timeline1Played = false;
    bool handedOver = false;
};

// Hides its object once the rabbit has been helped.
class ShowRabbitInit : public Component {
public:
    void OnStart() override;
};

}  // namespace talvoro
