/*
 * Turns a count of collectibles into a rank from 0 to 2, and a rank into its badge. A box is
 * ranked by the number of items found, a chapter by the share found.
 */
#include "framework/records/rank.h"

#include "engine/render/codecs.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

// By how many of a box's three collectibles were found.
constexpr int kBoxRanks[] = {0, 1, 1, 2};

int BoxRank(const SettleAccountsResult& result) {
    // A passed box has its reward in alreadyNum. With two items found, taking it off leaves 2,
    // which gives rank 1.
    const int found =
        result.alreadyNum - (result.boxIsPassed != 0 ? StorageLoadAndSave::boxRewardNum : 0);
    return found >= 0 && found < std::ssize(kBoxRanks) ? kBoxRanks[found] : 0;
}

int ChapterRank(const SettleAccountsResult& result) {
    // Avoids dividing by zero where there is nothing to collect.
    if (result.allNum == 0) return 0;
    const float share = static_cast<float>(result.alreadyNum) / static_cast<float>(result.allNum);
    // The limits are inclusive: 8 of 10 gives 2, 5 of 10 gives 1 and 4 of 10 gives 0.
    if (share >= 0.8f) return 2;
    return share >= 0.5f ? 1 : 0;
}

}  // namespace

int RankUtil::GetRank(const SettleAccountsResult& result, bool isBox) {
    return isBox ? BoxRank(result) : ChapterRank(result);
}

void RankConfig::Describe(Schema<RankConfig>& schema) {
    schema.Field("rankSprites", &RankConfig::rankSprites).Required();
}

const Picture* RankConfig::GetSprite(int index) const {
    if (rankSprites.empty()) return nullptr;
    return index >= 0 && index < std::ssize(rankSprites) ? rankSprites[index] : rankSprites.front();
}

}  // namespace talvoro
