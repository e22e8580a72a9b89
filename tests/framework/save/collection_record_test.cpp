/*
 * Damages a stored collection record in many ways and checks that loading rebuilds it against the
 * scenes of the shipped default. Played() makes a sound record, a case spoils it as JSON, Plant()
 * puts it in the save file, and LoadCollectionData() has to return the full set of scenes with the
 * flags that can still be trusted. Both totals are compared with a count over the items, so a
 * stored total has no say. A second test checks that a sound record comes back unchanged and that
 * a new game writes the mended one to disk.
 */
#include <nlohmann/json.hpp>

#include "engine/device/files.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;
using Json = nlohmann::ordered_json;

class CollectionRecord : public Stage {
protected:
    // The shipped default with Level1's 15 embers taken and Level1_Box1 passed with its 3: 20 in
    // all, as the game writes it.
    static Json Played() {
        Json record =
            Json::parse(ToJson(CollectionElementConfigAsset::Load().value().collectionConfig));
        for (Json& scene : record["sceneCollectionData"]) {
            const bool box = scene["sceneName"] == "Level1_Box1";
            if (scene["sceneName"] != "Level1" && !box) continue;
            for (Json& item : scene["collectionData"]) item["isEat"] = 1;
            if (box) scene["boxIsPassed"] = 1;
        }
        // 15 embers, the box's 3 and its reward of 2.
        record["alreadyCollectedElementNum"] = 20;
        return record;
    }
    static Json& Scene(Json& record, std::string_view name) {
        for (Json& scene : record["sceneCollectionData"]) {
            if (scene["sceneName"] == name) return scene;
        }
        throw std::out_of_range(std::string(name));
    }
    static void Plant(const std::string& text) {
        // Closing first makes the next load read this file instead of a record held in memory, and
        // keeps a waiting write from landing on top of it.
        DataStore::Close();
        Files::WriteWhole(DS_Android().FileOf(SaveKey::CollectionInfo),
                          HexEncoding::ToHexString(text));
    }
};

TEST_F(CollectionRecord, IsReadAgainstTheScenesAndCountedAgainFromItsItems) {
    const int all =
        Storage::GetAllCollectionNum(CollectionElementConfigAsset::Load()->collectionConfig);
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"no scenes", [](Json& r) { r["sceneCollectionData"] = Json::array(); }},
        {"the scenes twice",
         [](Json& r) {
             // A copy, because appending to the array while walking through it would invalidate
             // the loop's iterators.
             const Json once = r["sceneCollectionData"];
             for (const Json& scene : once) r["sceneCollectionData"].push_back(scene);
         }},
        {"a box passed as text", [](Json& r) { Scene(r, "Level1_Box1")["boxIsPassed"] = "1"; }},
        {"an ember taken as text",
         [](Json& r) { Scene(r, "Level1")["collectionData"][0]["isEat"] = "1"; }},
        {"an unknown scene and item",
         [](Json& r) {
             // Both added items are marked as taken, so accepting either would push the count
             // above 20.
             r["sceneCollectionData"].push_back(
                 {{"firstNum", 77},
                  {"boxNum", 0},
                  {"sceneName", ""},
                  {"collectionData", {{{"ID", "7701"}, {"isEat", 1}}}}});
             Scene(r, "Level2")["collectionData"].push_back({{"ID", "299"}, {"isEat", 1}});
         }},
        {"an ember twice",
         [](Json& r) {
             Json& items = Scene(r, "Level1")["collectionData"];
             items.push_back(items[0]);
         }},
        {"a scene without its items", [](Json& r) { Scene(r, "Level1").erase("collectionData"); }},
        {"a scene of the wrong type", [](Json& r) { r["sceneCollectionData"][0] = 7; }},
        {"totals that lie",
         [](Json& r) {
             r["alreadyCollectedElementNum"] = 999;
             r["allCollectedElementNum"] = 3;
         }},
        {"no record", [](Json& r) { r = Json::array(); }},
    };
    // In the order of the cases. A passed mark of the wrong type costs the reward (20 - 2 = 18), a
    // taken mark of the wrong type costs that ember (19), and losing Level1's items or the whole
    // scene costs its 15 (5). Duplicates, unknown entries and false totals change nothing.
    const int expected[] = {0, 20, 18, 19, 20, 20, 5, 5, 20, 0};
    for (size_t row = 0; row < std::size(cases); ++row) {
        const auto& [what, damage] = cases[row];
        Json record = Played();
        damage(record);
        Plant(record.dump());
        const CollectionConfig read = Storage::LoadCollectionData();
        // The items and the stored total are checked apart, since a total merely copied from the
        // file could differ from the items.
        EXPECT_EQ(Storage::GetAlreadyGetNum(read), expected[row]) << what;
        EXPECT_EQ(read.alreadyCollectedElementNum, expected[row]) << what;
        EXPECT_EQ(Storage::GetAllCollectionNum(read), all) << what;
        EXPECT_EQ(read.allCollectedElementNum, all) << what;
    }
}

TEST_F(CollectionRecord, AsTheGameWritesItTodayReadsBackWholeAndANewGameMendsADamagedOne) {
    Plant(Played().dump());
    EXPECT_EQ(ToJson(Storage::LoadCollectionData()), Played().dump());

    Json record = Played();
    record["sceneCollectionData"] = Json::array();
    Plant(record.dump());
    Storage::InitGame();
    // InitGame's write may still be held in memory; the raw read below goes to the file, past the
    // mending that LoadCollectionData does.
    DataStore::Flush();
    const auto stored = DS_Android().Read(SaveKey::CollectionInfo).text;
    const auto written = FromJson<CollectionConfig>(stored.value_or(""));
    ASSERT_TRUE(written);
    // The planted record had no scenes, so a full list here can only come from the mended record.
    EXPECT_EQ(written->sceneCollectionData.size(), Played()["sceneCollectionData"].size());
}

}  // namespace
}  // namespace talvoro
