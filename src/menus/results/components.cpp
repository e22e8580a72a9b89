#include "components.h"

#include "engine/scene/schema.h"
#include "menus/results/settle_account_item.h"
#include "menus/results/settlement_toggle_group.h"

namespace talvoro {

void RegisterMenusResults() {
    Register<SettleAccountItem, SettlementToggleGroup>();
}

}  // namespace talvoro
