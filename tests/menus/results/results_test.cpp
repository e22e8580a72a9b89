/*
 * Queues results on the settlement screen and plays on, to check which icons, prizes and spirits
 * light up, when the record is saved and how the screen gives the scene back. Show adds its
 * entries first and then starts the screen on them; Close passes to the next entry and, after the
 * last, gives input back. Where a test needs a certain total, it puts it straight into the element
 * manager's config.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/ui/ui_text.h"
#include "framework/save/data_store.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settlement_toggle_group.h"
#include "menus/results/spirit_state.h"
#include "support/level.h"

namespace talvoro {
namespace {

// Empty references count as unlit, and the icon's own switch decides, even while a parent is
// hidden.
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
    // The record is saved as the screen opens, before the prize lights: one point collected and
    // two for the pass make 3. Of the box's five, three icons are its own and two the prize.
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
    // The first result is complete and shows the reward; the second, 1 of 4, must hide it again
    // and keep none of the six icons.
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
    // A count of -1 keeps the screen shut, but the last flag, which asks to leave the scene, is
    // still obeyed.
    Show({{{.allNum = -1}, false, true}});
    EXPECT_FALSE(IsOpen());
    PlayUntil([] { return ActiveScene().Name() == "Loading"; }, 1);
}

TEST_F(Results, WildCountsRunPastNoIconOrSpirit) {
    Begin(0);
    for (const int total : {0, 125, 4000}) {
        Hub().collectionElementManager->config.alreadyCollectedElementNum = total;
        for (const bool isBox : {false, true}) {
            // Some counts contradict each other, such as {1, 9, 0, 9}: nine collected of one. Even
            // then no more than allNum icons may light.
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

// Sparks and places go by the spirits under the screen's anchor, the dances by the groups' figures:
// the spirits that are earned are the ones that stand, where their group puts them, and dance.
TEST_F(Results, TheSpiritsEarnedStandAndDanceInTheirGroups) {
    struct Case {
        int before;  // collected and settled earlier
        int fresh;   // settled by this result, each with its spark
        // One spirit for each five collected: 15 give 3 and 30 give 6, whether they were settled
        // before or come now.
        int earned;
        int dancing;  // a spirit that a spark brings alone jumps once, by itself
    } const cases[] = {{5, 0, 1, 1}, {10, 0, 2, 2}, {15, 0, 3, 3}, {30, 0, 6, 6}, {0, 15, 3, 2}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.before + one.fresh);
        Begin(0);
        Hub().collectionElementManager->config.alreadyCollectedElementNum = one.before + one.fresh;
        Show({{{.allNum = 20, .alreadyNum = one.fresh, .unSettledNum = one.fresh}}});
        // Longer with each spark: 15 fresh ones get 5 + 0.4 * 15 = 11 seconds.
        Play(5 + 0.4f * static_cast<float>(one.fresh));

        const SettlementToggleGroup& screen = Screen();
        std::vector<Ref<SpiritState>> figures;
        for (const Ref<SpiritGroup>& group : screen.spiritGroup) {
            figures.insert(figures.end(), group->spirits.begin(), group->spirits.end());
        }
        // The lists are compared pair by pair below, so unequal lengths must stop the test before
        // an index runs over.
        ASSERT_EQ(figures.size(), screen.spirits.size());
        int dancing = 0;
        for (std::size_t k = 0; k < figures.size(); ++k) {
            const Object& spirit = figures[k]->Owner();
            EXPECT_EQ(&spirit, &screen.spirits[k]->Owner()) << k;
            EXPECT_EQ(spirit.IsSelfActive(), std::cmp_less(k, one.earned)) << k;
            if (figures[k]->run) {
                EXPECT_TRUE(spirit.IsSelfActive()) << "a hidden spirit dances: " << k;
                ++dancing;
            }
        }
        EXPECT_EQ(dancing, one.dancing);
        // The first group is a lone spirit in the middle.
        EXPECT_EQ(screen.spiritGroup[0]->spirits.size(), 1);
        EXPECT_EQ(figures[0]->Position(), screen.spiritGroup[0]->Position());
    }
}

TEST_F(Results, AGroupAtOddsWithItsSpiritsStopsTheLoad) {
    // The second names its two spirits in reverse order, and the third puts a spirit under the
    // anchor without a group.
    const char* const strays[] = {
        "{use: results/troupe, with: {spirits: [./0]}}",
        "{use: results/troupe, with: {size: 2, spirits: [./1, ./0]}}",
        "{use: results/spirit}",
    };
    for (const char* stray : strays) {
        EXPECT_THAT(
            [&] {
                // Each stray goes in as the only child listed for the screen's anchor, and the
                // error must give the path of that anchor.
                Load(std::string("[{use: results/screen, ./screen/Spirits: {children: [") + stray +
                     "]}}]");
            },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(": /Results/screen/Spirits")))
            << stray;
    }
}

}  // namespace
}  // namespace talvoro
