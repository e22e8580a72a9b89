/*
 * Settles a chapter once, when the player's body enters the volume. It counts the stretch's
 * collectibles from the loaded record, hands the counts to the results screen if one is set, and
 * then has the collection manager settle the same stretch.
 */
#include "menus/results/settle_account_item.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settlement_toggle_group.h"

namespace talvoro {

constexpr std::string_view EnumNames(eSettleAccountsType) {
    return "LoadPoint = 1, Chapter";
}

void SettleAccountItem::Describe(Schema<SettleAccountItem>& schema) {
    schema.Field("type", &SettleAccountItem::type);
    schema.Field("tabIndex", &SettleAccountItem::tabIndex);
    schema.Field("lastPointIndex", &SettleAccountItem::lastPointIndex);
    schema.Field("lastBoxNum", &SettleAccountItem::lastBoxNum);
    schema.Field("settlementScript", &SettleAccountItem::settlementScript);
    schema.Field("changeScene", &SettleAccountItem::changeScene);
}

void SettleAccountItem::OnBodyEnter(Collider& other) {
    if (isSettlement || type != eSettleAccountsType::Chapter) return;
    if (!other.HasTag(TagName::Player)) return;
    // Set only after the tests above, so that another body passing through doesn't use up the one
    // firing.
    isSettlement = true;

    CollectionConfig record = StorageLoadAndSave::LoadCollectionData();
    const SettleAccountsResult counts = StorageLoadAndSave::GetItemNumBySettleAccountType(
        record, type, tabIndex, true, false, true);
    if (settlementScript) {
        // The result has to be added before `Settlement` is called. The manager's settling below
        // runs with or without a screen.
        settlementScript->AddResult({.result = counts, .changeScene = changeScene});
        settlementScript->Settlement();
    }
    CollectionElementManager::SettleInLevel(type, tabIndex);
}

}  // namespace talvoro
