#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class AlphaGroup;
class CollectionElementManager;

// Closes the records of a finished game, and after the film brings in the totals and the credits.
class EndingScene : public Component {
public:
    Ref<CollectionElementManager> collManager;
    Ref<Object> settleUI;
    Ref<Object> nameListUI;
    std::vector<Ref<AlphaGroup>> settleUIChild;  // faded in one after another
    float UIFadeTime = 1.5f;
    bool startCal = false;  // set by the film when it is over
    float spendTime = 0;
    int deathCount = 0;

    static void Describe(Schema<EndingScene>& schema);

    void OnStart() override;
    void OnTick() override;

private:
    Sequence CheckAchievement();
    Sequence ShowFinal();
};

}  // namespace talvoro
