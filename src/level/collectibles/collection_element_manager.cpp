/*
 * Keeps the record of which collectibles have been taken, and shows the count. Init loads the
 * record, numbers the scene's items and fills the counter; from then on CollectElement updates the
 * copy in config and writes it out at each pickup. The settling methods count a stretch and save
 * the marks, either in this object's config or, for callers without a manager at hand, through the
 * hub. CheckItemState goes the other way and rebuilds this scene's part of the record from what is
 * placed in the scene.
 */
#include "level/collectibles/collection_element_manager.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/game/along_x.h"
#include "framework/game/game_manager.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element.h"
#include "menus/results/settle_account_item.h"

namespace talvoro {

using Storage = StorageLoadAndSave;

void CollectionElementManager::Describe(Schema<CollectionElementManager>& schema) {
    schema.Field("sceneNum", &CollectionElementManager::sceneNum);
    schema.Field("boxNum", &CollectionElementManager::boxNum);
    schema.Field("collectDis", &CollectionElementManager::collectDis);
    schema.Field("collectText", &CollectionElementManager::collectText);
}

void CollectionElementManager::Init() {
    // The record has to be in config before DefaultDisplay counts from it.
    config = Storage::LoadCollectionData();
    config.alreadyCollectedElementNum = Storage::GetAlreadyGetNum(config);
    GetCurItems();
    DefaultDisplay();
    if (collectDis) collectDis->SetActive(true);
}

void CollectionElementManager::GetCurItems() {
    // Scene 3 with box 2 gives "32", so its first item along x is "3201"; in the chapter scene
    // itself it is "301". The number comes from the place in the row, so an item added further
    // left shifts the IDs of those after it.
    const std::string place = std::to_string(sceneNum) + (boxNum > 0 ? std::to_string(boxNum) : "");
    allItem = FindAllAlongX<CollectionElement>();
    int number = 0;
    for (const auto& item : allItem) item->itemID = fmt::format("{}{:02}", place, ++number);
}

void CollectionElementManager::DefaultDisplay() {
    if (!collectDis || !collectText) return;
    // A box's counter leaves out what passing the box is worth.
    const SettleAccountsResult counts =
        boxNum > 0 ? Storage::GetItemNumByBoxNum(config, sceneNum, boxNum, false)
                   : Storage::GetItemNumBySettleAccountType(config, eSettleAccountsType::Chapter,
                                                            sceneNum, true, false, true);
    showAllReadyGetNum = counts.alreadyNum;
    showAllNum = counts.allNum;
    collectText->text = fmt::format("{} / {}", showAllReadyGetNum, showAllNum);
    // In a chapter scene the counter shows for a few seconds and goes; in a box it stays up.
    if (boxNum <= 0) Run(ShowInfo());
}

Sequence CollectionElementManager::ShowInfo() {
    collectDis->SetActive(true);
    co_await Seconds(showInfoTime);
    // Checked again, as the panel may have gone during the wait.
    if (collectDis) collectDis->SetActive(false);
}

bool CollectionElementManager::CollectElement(const std::string& ID) {
    for (SceneItemInfo& scene : config.sceneCollectionData) {
        const auto item = std::ranges::find(scene.collectionData, ID, &CollectionItem::ID);
        if (item == scene.collectionData.end()) continue;
        item->isEat = 1;
        // A fresh pickup counts as not yet settled, so that the next settlement takes it in.
        item->isSettlemented = 0;
        config.alreadyCollectedElementNum = Storage::GetAlreadyGetNum(config);
        Storage::SaveCollectionData(config);
        DefaultDisplay();
        curEatItemList.push_back(ID);
        return true;
    }
    return false;
}

bool CollectionElementManager::GetElementTypeByID(const std::string& ID) const {
    for (const SceneItemInfo& scene : config.sceneCollectionData) {
        for (const CollectionItem& item : scene.collectionData) {
            if (item.ID == ID && item.isEat > 0) return true;
        }
    }
    return false;
}

SettleAccountsResult CollectionElementManager::SettlementElement(eSettleAccountsType type,
                                                                 int index, bool onlyCurPoint) {
    const SettleAccountsResult counts =
        Storage::GetItemNumBySettleAccountType(config, type, index, onlyCurPoint, true, true);
    Storage::SaveCollectionData(config);
    return counts;
}

SettleAccountsResult CollectionElementManager::SettleInLevel(eSettleAccountsType type, int index) {
    // This is a copy. It is marked and saved first and then handed back to the level, because the
    // level's next pickup saves its own config and would otherwise write the old marks over the
    // new ones.
    CollectionConfig record = RecordInLevel();
    const SettleAccountsResult counts =
        Storage::GetItemNumBySettleAccountType(record, type, index, true, true, true);
    Storage::SaveCollectionData(record);
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    if (level) level->config = std::move(record);
    return counts;
}

CollectionConfig CollectionElementManager::RecordInLevel() {
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    if (level) return level->config;
    CollectionConfig stored = Storage::LoadCollectionData();
    stored.alreadyCollectedElementNum = Storage::GetAlreadyGetNum(stored);  // as a level counts it
    return stored;
}

// Works from allItem, which GetCurItems must have filled: an empty list removes this scene's entry
// from the record. The items are brought in line before the totals are taken, so that the totals
// include the change.
void CollectionElementManager::CheckItemState() {
    SyncItems();
    config.allCollectedElementNum = Storage::GetAllCollectionNum(config);
    config.alreadyCollectedElementNum = Storage::GetAlreadyGetNum(config);
    SyncSettlementPoints();
    Storage::SaveCollectionData(config);
}

// Items that are kept keep their IDs and flags.
void CollectionElementManager::SyncItems() {
    std::vector<SceneItemInfo>& scenes = config.sceneCollectionData;
    const auto isThis = [this](const SceneItemInfo& scene) {
        return scene.firstNum == sceneNum && scene.boxNum == boxNum;
    };
    if (allItem.empty()) {
        std::erase_if(scenes, isThis);
        return;
    }
    auto entry = std::ranges::find_if(scenes, isThis);
    if (entry == scenes.end())
        entry = scenes.insert(entry, {.firstNum = sceneNum, .boxNum = boxNum});
    entry->sceneName = ActiveScene().Name();

    // Entries are matched by place in the list, not by ID. With 3 stored and 5 in the scene, the
    // IDs of allItem[3] and allItem[4] are appended; with 5 stored and 3 in the scene, the last
    // two are cut.
    std::vector<CollectionItem>& items = entry->collectionData;
    while (items.size() < allItem.size()) items.push_back({allItem[items.size()]->itemID});
    items.resize(allItem.size());
}

void CollectionElementManager::SyncSettlementPoints() {
    std::vector<SettleAccountsTab>& tabs = config.settleAccountsData;
    for (const Ref<SettleAccountItem>& point : FindAllAlongX<SettleAccountItem>()) {
        // Type and tab index together identify a point. A stored match is overwritten whole, and
        // tabs with no point in this scene stay as they are, since they may belong to other
        // scenes.
        auto tab = std::ranges::find_if(tabs, [&](const SettleAccountsTab& stored) {
            return stored.type == point->type && stored.tabIndex == point->tabIndex;
        });
        // Growing the vector can move its contents, so the iterator is taken anew from emplace.
        if (tab == tabs.end()) tab = tabs.emplace(tab);
        *tab = {point->type, point->tabIndex, point->lastPointIndex, sceneNum, point->lastBoxNum};
    }
}

}  // namespace talvoro
