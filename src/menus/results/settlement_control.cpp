/*
 * Counts collectibles whenever the player's body enters the volume and leaves the outcome in
 * `config` and `result`. The record comes from the collection manager; depending on `isBox`, the
 * counts are made by the level's scene and box numbers or by the type and index of a settlement
 * point.
 */
#include "menus/results/settlement_control.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settle_account_item.h"
#include "menus/results/settlement_toggle_group.h"

namespace talvoro {

void SettlementControl::Describe(Schema<SettlementControl>& schema) {
    schema.Field("isBox", &SettlementControl::isBox);
    schema.Field("settleAccountItem", &SettlementControl::settleAccountItem);
    schema.Field("settleUI", &SettlementControl::settleUI);
    schema.Field("uiScript", &SettlementControl::uiScript);
}

void SettlementControl::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    // A level without a register of collectibles is no box.
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    // Taken afresh on each entry, since nothing here limits the counting to once. If neither
    // branch below applies, `result` keeps its former value.
    config = CollectionElementManager::RecordInLevel();
    if (isBox) {
        if (level) {
            result = StorageLoadAndSave::GetItemNumByBoxNum(config, level->sceneNum, level->boxNum,
                                                            true);
        }
    } else if (settleAccountItem) {
        result = StorageLoadAndSave::GetItemNumBySettleAccountType(
            config, settleAccountItem->type, settleAccountItem->tabIndex, true, false, true);
    }
}

}  // namespace talvoro
