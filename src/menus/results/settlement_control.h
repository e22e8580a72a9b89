#pragma once

#include "engine/scene/component.h"
#include "framework/records/settle_accounts_result.h"
#include "framework/save/collection_config.h"

namespace talvoro {

class SettleAccountItem;
class SettlementToggleGroup;

// Counts the box, or a settlement point's stretch, when the cat enters its volume. It only keeps
// the counts: it opens no screen and saves nothing.
class SettlementControl : public Component {
public:
    bool isBox = false;
    Ref<SettleAccountItem> settleAccountItem;
    Ref<Object> settleUI;
    Ref<SettlementToggleGroup> uiScript;
    CollectionConfig config;
    SettleAccountsResult result;

    static void Describe(Schema<SettlementControl>& schema);
    void OnBodyEnter(Collider& other) override;
};

}  // namespace talvoro
