// The counting queries of StorageLoadAndSave.

#include <algorithm>

#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

// An entry with boxNum 0 holds the items of the scene itself, outside its boxes.
bool IsBox(const SceneItemInfo& entry) {
    return entry.boxNum > 0;
}

// boxIsPassed is left out, as it describes a single box and has no meaning in a sum.
void Add(SettleAccountsResult& sum, const SettleAccountsResult& more) {
    sum.allNum += more.allNum;
    sum.alreadyNum += more.alreadyNum;
    sum.unSettledNum += more.unSettledNum;
}

// The bools add as 0 or 1: a collected, unsettled item raises all three counts, one not yet
// collected only allNum.
void CountItem(SettleAccountsResult& sum, const CollectionItem& item) {
    const bool collected = item.isEat > 0;
    sum.allNum += 1;
    sum.alreadyNum += collected;
    sum.unSettledNum += collected && item.isSettlemented == 0;
}

// The reward counts towards the total even before the box is passed, but never as unsettled.
void CountReward(SettleAccountsResult& sum, const SceneItemInfo& entry) {
    if (!IsBox(entry)) return;
    sum.allNum += Storage::boxRewardNum;
    if (entry.boxIsPassed > 0) sum.alreadyNum += Storage::boxRewardNum;
}

void CountEntry(SettleAccountsResult& sum, const SceneItemInfo& entry, bool calReward) {
    for (const CollectionItem& item : entry.collectionData) {
        CountItem(sum, item);
    }
    if (calReward) CountReward(sum, entry);
}

SettleAccountsResult CountEverything(const CollectionConfig& config) {
    SettleAccountsResult sum;
    for (const SceneItemInfo& entry : config.sceneCollectionData) {
        CountEntry(sum, entry, true);
    }
    return sum;
}

// Works for a const and a mutable config alike, and the pointer is const to match. It points into
// sceneCollectionData, so it must not be kept while that list grows. Of duplicate entries the
// first is found.
auto* FindEntry(auto& config, int sceneNum, int boxID) {
    const auto found = std::ranges::find_if(config.sceneCollectionData, [=](const auto& entry) {
        return entry.firstNum == sceneNum && entry.boxNum == boxID;
    });
    return found == config.sceneCollectionData.end() ? nullptr : &*found;
}

// A point that isn't there stands at the very start of the game.
SettleAccountsTab FindPoint(const CollectionConfig& config, eSettleAccountsType type, int index) {
    for (const SettleAccountsTab& point : config.settleAccountsData) {
        if (point.type == type && point.tabIndex == index) return point;
    }
    return {.type = type};
}

// The part of the game after one settlement point, up to and including the next.
struct Stretch {
    SettleAccountsTab prev;
    SettleAccountsTab cur;

    // Whether a box or an item of a scene at either end of the stretch lies within it.
    bool Holds(int scene, int SettleAccountsTab::*bound, int value) const {
        // A bound matters only in the scene where its point lies, and the lower one is exclusive.
        // From scene 2, value 3, to scene 4, value 5, scene 2 gives values from 4 up and scene 4
        // those up to 5. An item right at a point thus falls in the stretch that ends there, not
        // also in the next. With both points in one scene both tests apply.
        return (scene != prev.sceneID || value > prev.*bound) &&
               (scene != cur.sceneID || value <= cur.*bound);
    }

    bool HoldsBox(const SceneItemInfo& entry) const {
        return IsBox(entry) && Holds(entry.firstNum, &SettleAccountsTab::boxNum, entry.boxNum);
    }

    bool HoldsItem(const SceneItemInfo& entry, const CollectionItem& item) const {
        // A box within the stretch brings in its items whatever their own numbers.
        if (HoldsBox(entry)) return true;
        // Items of a box outside the range can still count by number, but only when both points
        // lie in the same scene.
        if (IsBox(entry) && prev.sceneID != cur.sceneID) return false;
        const auto id = item.Number();
        // An item without a number can count only through its box.
        return id && Holds(entry.firstNum, &SettleAccountsTab::lastPointIndex, *id);
    }
};

SettleAccountsResult CountStretch(CollectionConfig& config, const Stretch& stretch, bool settle,
                                  bool calReward) {
    SettleAccountsResult sum;
    for (SceneItemInfo& entry : config.sceneCollectionData) {
        const int scene = entry.firstNum;
        // Relies on scene numbers rising in the order of the game.
        if (scene < stretch.prev.sceneID || scene > stretch.cur.sceneID) continue;

        // A scene that the stretch runs right through counts whole, and is never settled.
        if (scene != stretch.prev.sceneID && scene != stretch.cur.sceneID) {
            // The call already sums every entry of the scene, boxes included, so it is made for
            // the scene's own entry alone; with two boxes the scene would otherwise count three
            // times. Rewards are included here whatever calReward says.
            if (!IsBox(entry)) Add(sum, Storage::GetItemNumBySceneNum(config, scene, true));
            continue;
        }
        for (CollectionItem& item : entry.collectionData) {
            if (!stretch.HoldsItem(entry, item)) continue;
            // Must come before the marking below, or unSettledNum would miss the very items being
            // settled.
            CountItem(sum, item);
            if (settle && item.isEat > 0) item.isSettlemented = 1;
        }
        if (calReward && stretch.HoldsBox(entry)) CountReward(sum, entry);
    }
    return sum;
}

}  // namespace

int StorageLoadAndSave::GetAllCollectionNum(const CollectionConfig& config) {
    // Box rewards are part of this total, as they are of GetAlreadyGetNum.
    return CountEverything(config).allNum;
}
int StorageLoadAndSave::GetAlreadyGetNum(const CollectionConfig& config) {
    return CountEverything(config).alreadyNum;
}

SettleAccountsResult StorageLoadAndSave::GetItemNumBySceneNum(const CollectionConfig& config,
                                                              int sceneNum, bool calReward) {
    SettleAccountsResult sum;
    for (const SceneItemInfo& entry : config.sceneCollectionData) {
        if (entry.firstNum == sceneNum) CountEntry(sum, entry, calReward);
    }
    return sum;
}

SettleAccountsResult StorageLoadAndSave::GetItemNumByBoxNum(const CollectionConfig& config,
                                                            int sceneNum, int boxID,
                                                            bool calReward) {
    SettleAccountsResult sum;
    if (const SceneItemInfo* entry = FindEntry(config, sceneNum, boxID)) {
        CountEntry(sum, *entry, calReward);
        // Passed on because RankUtil needs it to take the reward out of alreadyNum again.
        sum.boxIsPassed = entry->boxIsPassed;
    }
    return sum;
}

SettleAccountsResult StorageLoadAndSave::GetItemNumBySettleAccountType(CollectionConfig& config,
                                                                       eSettleAccountsType type,
                                                                       int index, bool onlyCurPoint,
                                                                       bool settle,
                                                                       bool calReward) {
    // Counts from the point before up to this one: point 3 covers what lies after point 2. For
    // point 1 the start is point 0, and FindPoint fills in the start of the game if that isn't
    // listed.
    const auto countUpTo = [&](int point) {
        const Stretch stretch{FindPoint(config, type, point - 1), FindPoint(config, type, point)};
        return CountStretch(config, stretch, settle, calReward);
    };
    SettleAccountsResult sum = countUpTo(index);
    // Adds the earlier stretches back to point 1, so index 3 sums 3, 2 and 1. With settle set,
    // these are marked as settled too.
    for (int point = index - 1; !onlyCurPoint && point >= 1; --point) {
        Add(sum, countUpTo(point));
    }
    return sum;
}

bool StorageLoadAndSave::SetBoxIsPassed(CollectionConfig& config, int sceneNum, int boxID,
                                        int isPassed) {
    // An unknown box is not added; the caller learns of it from the false returned.
    SceneItemInfo* entry = FindEntry(config, sceneNum, boxID);
    if (entry) entry->boxIsPassed = isPassed;
    return entry != nullptr;
}

std::vector<SceneItemInfo> StorageLoadAndSave::GetBoxList(const CollectionConfig& config) {
    std::vector<SceneItemInfo> boxes;
    std::ranges::copy_if(config.sceneCollectionData, std::back_inserter(boxes), IsBox);
    // Pairs compare the scene first, so box 2 of scene 1 comes before box 1 of scene 2. The
    // entries are copies, and the order in config stays as it was.
    std::ranges::stable_sort(
        boxes, {}, [](const SceneItemInfo& box) { return std::pair(box.firstNum, box.boxNum); });
    return boxes;
}

}  // namespace talvoro
