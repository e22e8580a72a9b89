/*
 * Plays a cat through levels with embers and checks the pickup, the counter and the saved record.
 * SetUp() starts from an empty record, opens the box, lets CheckItemState() fill the record from
 * the scene and opens the box again, so the tests begin with a scene that matches its record.
 * Registry() and Ember() look their objects up at each call, because opening a level replaces
 * them. Levels start in the outside world, and SwitchWorld() changes sides.
 */
#include "engine/ui/ui_text.h"
#include "framework/game/change_world.h"
#include "level/collectibles/collection_element.h"
#include "level/collectibles/collection_element_manager.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Embers : public Level {
protected:
    // A box whose embers lie at x = 10 (in both worlds), 20 (inside) and 30 (outside).
    void OpenBox() {
        // The scene lists x = 30 first, but embers are numbered from left to right: x = 10 is 9201
        // (index 0), 20 is 9202 and 30 is 9203 (index 2). The ID joins scene 9, box 2 and the
        // number.
        Open(
            "{use: level/checkpoint}, {use: level/ember, each: ["
            "{at: [30, 0.5], with: {in: outside}}, [10, 0.5], {at: [20, 0.5], with: {in: "
            "inside}}]}",
            "sceneNum: 9, boxNum: 2", "Level2_Box2");
        Step();
    }
    void SetUp() override {
        StorageLoadAndSave::SaveCollectionData({});
        OpenBox();
        Registry().CheckItemState();
        OpenBox();
    }

    static CollectionElementManager& Registry() { return *Hub().collectionElementManager; }
    static Object& Ember(int index) { return Registry().allItem[index]->Owner(); }
    static std::string Counter() { return At<UiText>("/HUD/Counter/count").text; }
    static std::string Saved() {
        const CollectionConfig record = StorageLoadAndSave::LoadCollectionData();
        std::string ids;
        // Reads the saved record, not the registry, and needs at least one scene in it, or at(0)
        // throws.
        for (const CollectionItem& item : record.sceneCollectionData.at(0).collectionData) {
            if (item.isEat) ids += item.ID + " ";
        }
        return ids;
    }
};

TEST_F(Embers, OneIsSavedAtOnceAndGoneAfterARestart) {
    EXPECT_EQ(Counter(), "0 / 3");
    PutCat(30);
    PlayUntil([] { return !Ember(2).IsActive(); }, 2);
    EXPECT_EQ(Saved(), "9203 ");
    EXPECT_EQ(Counter(), "1 / 3");

    StorageLoadAndSave::SetBoxIsPassed(Registry().config, 9, 2, 1);
    StorageLoadAndSave::SaveCollectionData(Registry().config);
    OpenBox();
    EXPECT_FALSE(Ember(2).IsActive());
    EXPECT_TRUE(Ember(0).IsActive());
    EXPECT_EQ(Counter(), "1 / 3");
    // One ember and the 2 for the passed box, while the counter above shows embers alone.
    EXPECT_EQ(Registry().GetAlreadyCollectedElementNum(), 3);
}

TEST_F(Embers, OneInFlightFollowsThroughASwitchAndGoesHomeOnDeath) {
    Hub().ChangeWorldScript->SwitchWorld();
    PutCat(10);
    // Within 1 of the cat but not yet saved: the ember is still in flight when the world changes.
    EXPECT_LT(glm::distance(Ember(0).Position(), Cat().Position()), 1);
    Hub().ChangeWorldScript->SwitchWorld();
    Step();
    EXPECT_LT(glm::distance(Ember(0).Position(), Cat().Position()), 1);

    Hub().KillPlayer();
    Play(4);
    // Death before the ember is banked saves nothing, and it can be picked up again from its old
    // place.
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(Ember(0).Position(), Vec3(10, 0.5f, 0));
    PutCat(10);
    Play(2);
    EXPECT_EQ(Saved(), "9201 ");
}

TEST_F(Embers, OneOfTheOtherWorldIsOutOfReach) {
    PutCat(20);
    Play(2);
    Hub().ChangeWorldScript->SwitchWorld();
    Play(2);
    EXPECT_EQ(Saved(), "9202 ");
    PutCat(30);
    Play(2);
    EXPECT_EQ(Saved(), "9202 ");
}

TEST_F(Embers, ARecordThatLacksOneIsLeftAlone) {
    // None of these IDs belongs to an ember in the scene. The pickup still plays out, but no entry
    // is added or marked for it.
    StorageLoadAndSave::SaveCollectionData(
        {.sceneCollectionData = {{9, 2, -5, "Level2_Box2", {{"ember"}, {""}, {"99999999999"}}}}});
    OpenBox();
    PutCat(10);
    Play(2);
    EXPECT_FALSE(Ember(0).IsActive());
    EXPECT_EQ(Saved(), "");
}

TEST_F(Embers, TheRecordFollowsAnEditedSceneAndKeepsItsFlags) {
    Registry().CollectElement("9201");
    Open("{use: level/checkpoint, with: {tab: 4}}, {use: level/ember, at: [9, 9]}",
         "sceneNum: 9, boxNum: 2", "Level2_Box2");
    Registry().CheckItemState();
    // The second call must change nothing, above all not add a second settlement entry.
    Registry().CheckItemState();
    const CollectionConfig record = StorageLoadAndSave::LoadCollectionData();
    EXPECT_EQ(Saved(), "9201 ");
    // The one ember left and the box's reward of 2. The new ember is again number 1, so it
    // inherits the taken mark of 9201.
    EXPECT_EQ(record.allCollectedElementNum, 3);
    ASSERT_EQ(record.settleAccountsData.size(), 1);
    EXPECT_EQ(record.settleAccountsData[0].tabIndex, 4);
}

TEST_F(Embers, AChaptersCounterShowsForAWhileAfterEachPickup) {
    StorageLoadAndSave::SaveCollectionData({
        .sceneCollectionData = {{1, 0, 0, "Level1", {{"101"}}},
                                {1, 1, 0, "Level1_Box1", {{"1101"}}}},
        .settleAccountsData = {{eSettleAccountsType::Chapter, 1, 101, 1, 1}},
    });
    Open("{use: level/checkpoint}, {use: level/ember, at: [10, 0.5]}", "sceneNum: 1");
    const auto hidden = [] { return !At("/HUD/Counter").IsActive(); };
    // PlayUntil gives the seconds it took: the counter hides about 4 seconds after the level
    // opens.
    EXPECT_NEAR(PlayUntil(hidden), 4, 0.05f);
    PutCat(10);
    Play(2);
    EXPECT_FALSE(hidden());
    // The chapter spans 101 and the box: 2 items and the box's reward of 2 make 4.
    EXPECT_EQ(Counter(), "1 / 4");
}

}  // namespace
}  // namespace talvoro
