#pragma once

#include "engine/scene/component.h"
#include "framework/save/collection_config.h"

namespace talvoro {

class SettlementToggleGroup;

// A settlement point: the end of one stretch of the game for counting. One of the type Chapter
// shows the stretch's results when the cat enters its volume, if it has one.
class SettleAccountItem : public Component {
public:
    eSettleAccountsType type = eSettleAccountsType::LoadPoint;
    int tabIndex = 1;  // among the points of its type
    // The last collectible's ID and the last box before it. Below 0, the bake works them out.
    int lastPointIndex = 1;
    int lastBoxNum = 0;
    Ref<SettlementToggleGroup> settlementScript;
    bool changeScene = false;
    bool isSettlement = false;  // it has fired

    static void Describe(Schema<SettleAccountItem>& schema);
    void OnBodyEnter(Collider& other) override;
};

}  // namespace talvoro
