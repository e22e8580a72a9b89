/*
 * Checks how a record of collected items is added up, by stretch between settlement points, by box
 * and in total, and how such numbers turn into a rank. The stretch and box tests take a fresh
 * Record() and pass it by reference, so settling or passing a box changes that local copy and
 * shows in the next count. Count() narrows a result to the three numbers the stretch tests
 * compare. With rewards on, a box adds 2 to what is possible, and to what is collected once it is
 * passed.
 */
#include <gtest/gtest.h>

#include "framework/records/rank.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;
using Counts = std::array<int, 3>;  // all, collected, unsettled
constexpr auto kLoadPoint = eSettleAccountsType::LoadPoint;
constexpr auto kChapter = eSettleAccountsType::Chapter;

// Load points lie after item 102 and box 1 of scene 1, after its box 2, and after item 301.
CollectionConfig Record() {
    // The scenes stand out of order, box 2 of scene 1 before its box 1, so a count can't go by
    // their place in the list. The third value is 1 for a passed box, here box 1 of scenes 1 and
    // 2.
    return {.sceneCollectionData = {{1, 0, 0, "", {{"101", 1}, {"102"}, {"103", 1}, {"104", 1}}},
                                    {2, 1, 1, "", {{"2101", 1}}},
                                    {1, 2, 0, "", {{"1201", 1}, {"1202"}}},
                                    {1, 1, 1, "", {{"1101", 1}, {"1102", 1}, {"1103", 1}}},
                                    {2, 0, 0, "", {{"201", 1}, {"202"}}},
                                    {3, 0, 0, "", {{"301", 1}, {"302", 1}}},
                                    {3, 1, 0, "", {{"3101"}}}},
            .settleAccountsData = {{kChapter, 1, 104, 1, 2},
                                   {kLoadPoint, 1, 102, 1, 1},
                                   {kLoadPoint, 2, 103, 1, 2},
                                   {kLoadPoint, 3, 301, 3, 0}}};
}

Counts Count(CollectionConfig& config, eSettleAccountsType type, int index,
             bool onlyCurPoint = true, bool settle = false, bool calReward = true) {
    const auto result = Storage::GetItemNumBySettleAccountType(config, type, index, onlyCurPoint,
                                                               settle, calReward);
    return {result.allNum, result.alreadyNum, result.unSettledNum};
}

TEST(Counting, StretchesShareOutTheItemsAndBoxesBetweenTheirPoints) {
    CollectionConfig config = Record();
    // Point 1 covers 101, 102 and box 1: 2 + 3 items + 2 reward = 7. Collected are 101, the box's
    // 3 and its reward, so 6; the reward doesn't count as unsettled, which leaves 4.
    EXPECT_EQ(Count(config, kLoadPoint, 1), (Counts{7, 6, 4}));
    EXPECT_EQ(Count(config, kLoadPoint, 2), (Counts{5, 2, 2}));
    // Point 3 takes the rest of scene 1 (104), scene 2 with its passed box, and 301: 1 + 2 + 3 + 1
    // = 7. Item 302 and scene 3's box lie past the point.
    EXPECT_EQ(Count(config, kLoadPoint, 3), (Counts{7, 6, 4}));
    EXPECT_EQ(Count(config, kLoadPoint, 4), (Counts{0, 0, 0}));
    // With onlyCurPoint off, the stretches up to the point are summed: 7 + 5 + 7 = 19.
    EXPECT_EQ(Count(config, kLoadPoint, 3, false), (Counts{19, 14, 10}));
    EXPECT_EQ(Count(config, kChapter, 1), (Counts{13, 9, 7}));
    EXPECT_EQ(Count(config, kChapter, 1, true, false, false), (Counts{9, 7, 7}));
    // 15 items and 4 boxes at 2 each make 23; 11 taken items and 2 passed boxes make 15.
    EXPECT_EQ(Storage::GetAllCollectionNum(config), 23);
    EXPECT_EQ(Storage::GetAlreadyGetNum(config), 15);
}

TEST(Counting, SettlingMarksTheEndsOfAStretchButNotTheScenesBetween) {
    CollectionConfig config = Record();
    EXPECT_EQ(Count(config, kLoadPoint, 3, true, true), (Counts{7, 6, 4}));
    // The first call still reports the state before it settled. It marked 104 and 301, while 201
    // and 2101 in scene 2 stay unsettled.
    EXPECT_EQ(Count(config, kLoadPoint, 3, true, true), (Counts{7, 6, 2}));
    EXPECT_EQ(Count(config, kLoadPoint, 2), (Counts{5, 2, 2}));
}

TEST(Counting, AnIdThatIsNoNumberLiesInNoStretch) {
    for (const char* id : {"", "1x1", "99999999999999999999"}) {
        CollectionConfig config = Record();
        config.sceneCollectionData[0].collectionData[0].ID = id;
        // Item 101 drops out of all three numbers, so {7, 6, 4} becomes {6, 5, 3}.
        EXPECT_EQ(Count(config, kLoadPoint, 1), (Counts{6, 5, 3})) << id;
    }
}

TEST(Counting, BoxesAreCountedPassedAndListedInOrder) {
    CollectionConfig config = Record();
    EXPECT_EQ(Storage::GetItemNumByBoxNum(config, 1, 2, true), (SettleAccountsResult{4, 1, 0, 1}));
    EXPECT_TRUE(Storage::SetBoxIsPassed(config, 1, 2, 1));
    // Passing adds the reward of 2 to the collected number; the possible 4 had it from the start.
    EXPECT_EQ(Storage::GetItemNumByBoxNum(config, 1, 2, true), (SettleAccountsResult{4, 3, 1, 1}));
    EXPECT_FALSE(Storage::SetBoxIsPassed(config, 1, 9, 1));
    EXPECT_EQ(Storage::GetItemNumByBoxNum(config, 1, 9, true), SettleAccountsResult{});

    std::vector<int> order;
    for (const SceneItemInfo& box : Storage::GetBoxList(config))
        order.push_back(box.firstNum * 10 + box.boxNum);
    EXPECT_EQ(order, (std::vector{11, 12, 21, 31}));
}

TEST(Rank, TurnsAtItsThresholds) {
    // Scenes rank by share, with steps at 50% and at 80% (100 of 125). Boxes rank by number: the 2
    // of a passed box are left out, so {5, 5, 1} ranks like {5, 3}.
    const struct {
        SettleAccountsResult result;
        bool isBox;
        int rank;
    } cases[] = {
        {{0, 0}, false, 0},     {{100, 49}, false, 0}, {{100, 50}, false, 1}, {{100, 79}, false, 1},
        {{125, 100}, false, 2}, {{5, 0}, true, 0},     {{5, 2}, true, 1},     {{5, 3}, true, 2},
        {{5, 2, 1}, true, 0},   {{5, 3, 1}, true, 1},  {{5, 5, 1}, true, 2},  {{9, 9, 1}, true, 0},
    };
    for (const auto& [result, isBox, rank] : cases) {
        EXPECT_EQ(RankUtil::GetRank(result, isBox), rank)
            << result.alreadyNum << " of " << result.allNum;
    }
}

}  // namespace
}  // namespace talvoro
