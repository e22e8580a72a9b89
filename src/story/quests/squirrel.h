#pragma once

#include "story/quests/quest_actor.h"

namespace talvoro {

class Animator;

// The squirrel, who wants a flower. When it has been given one, its parent object goes.
class TalkWithSquirrel : public QuestActor {
public:
    static inline bool pickedFlower = false;

    Ref<Object> flowerInHand;
    Ref<Timeline> timeline;
    Ref<Object> arrow;

    static void Describe(Schema<TalkWithSquirrel>& schema);

    void OnStart() override;
    void OnDialogue() override;

private:
    Ref<Animator> ani;
};

// Destroys its object once the squirrel has been helped.
class ShowSquirrelInit : public Component {
public:
    void OnStart() override;
};

}  // namespace talvoro
