/*
 * Registers the component types of the results screen, settlement points and spirit groups
 * included, in a single call.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "menus/results/settle_account_item.h"
#include "menus/results/settlement_control.h"
#include "menus/results/settlement_toggle_group.h"
#include "menus/results/spirit_state.h"

namespace talvoro {

void RegisterMenusResults() {
    Register<SettleAccountItem, SettlementControl, SettlementToggleGroup, SpiritGroup,
             SpiritState>();
}

}  // namespace talvoro
