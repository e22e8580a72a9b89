#include "engine/ui/ui_text.h"
#include "framework/save/data_store.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settlement_toggle_group.h"
#include "support/level.h"

namespace talvoro {
namespace {

int CountLit(const SettlementToggleGroup::Objects& icons) {
    return static_cast<int>(std::ranges::count_if(
        icons, [](Ref<Object> icon) { return icon && icon->IsSelfActive(); }));
}

class Results : public Level {
protected:
    // Opens the first box, or its chapter, over the default record.
    void Begin(int boxNum) {
        Open("{use: level/checkpoint}", "sceneNum: 1, boxNum: " + std::to_string(boxNum));
        PlayUntil(HasInput);
    }
    static SettlementToggleGroup& Screen() { return At<SettlementToggleGroup>("/Results"); }
    static void Show(std::initializer_list<SettlementData> entries) {
        for (const SettlementData& entry : entries) Screen().AddResult(entry);
        Screen().Settlement();
    }
    static bool IsOpen() { return Screen().settlementCanvas->IsActive(); }
};

TEST_F(Results, AFirstPassIsSavedWithItsPointsAndLightsThePrize) {
    Begin(1);
    ASSERT_TRUE(Hub().collectionElementManager->CollectElement("1101"));
    Show({{{.allNum = 5, .alreadyNum = 1}, true, true}});
    EXPECT_FALSE(HasInput());
    EXPECT_EQ(StorageLoadAndSave::LoadCollectionData().alreadyCollectedElementNum, 3);
    EXPECT_EQ(CountLit(Screen().rewardElementList), 0);
    Play(12);
    EXPECT_EQ(Screen().elementList.size(), 3);
    EXPECT_EQ(CountLit(Screen().elementList), 1);
    EXPECT_EQ(CountLit(Screen().rewardElementList), 2);

    Screen().Execute(Operating::pressUp);
    PlayUntil([] { return ActiveScene().Name() == "Loading"; }, 1);
}

TEST_F(Results, EachResultOfASceneStartsAfresh) {
    Begin(0);
    Show({{{.allNum = 6, .alreadyNum = 6, .unSettledNum = 6}}, {{.allNum = 4, .alreadyNum = 1}}});
    Play(15);
    EXPECT_TRUE(Screen().reward->IsActive());
    Screen().Close();
    Play(5);
    EXPECT_EQ(Screen().elementList.size(), 4);
    EXPECT_FALSE(Screen().reward->IsActive());

    Screen().Close();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(HasInput());
    Show({{{.allNum = 2, .alreadyNum = 2}}});
    EXPECT_EQ(Screen().elementList.size(), 2);
}

TEST_F(Results, AnEntryThatOpensNothingStillLeavesTheScene) {
    Begin(0);
    Show({{{.allNum = -1}, false, true}});
    EXPECT_FALSE(IsOpen());
    PlayUntil([] { return ActiveScene().Name() == "Loading"; }, 1);
}

TEST_F(Results, WildCountsRunPastNoIconOrSpirit) {
    Begin(0);
    for (const int total : {0, 125, 4000}) {
        Hub().collectionElementManager->config.alreadyCollectedElementNum = total;
        for (const bool isBox : {false, true}) {
            for (const SettleAccountsResult result : {SettleAccountsResult{0, 0, 1, 0},
                                                      {1, 9, 0, 9},
                                                      {35, 2, 1, 30},
                                                      {35, 35, 0, 35}}) {
                Show({{result, isBox}});
                Play(25);
                EXPECT_LE(CountLit(Screen().elementList), result.allNum);
                Screen().Close();
                Play(0.5f);
            }
        }
    }
}

}  // namespace
}  // namespace talvoro
