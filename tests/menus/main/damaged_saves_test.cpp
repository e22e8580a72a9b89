/*
 * Starts the menus on broken save files and walks from them into a level, so that a record which
 * crashes, hangs or locks the game fails here. One test damages each record in turn among sound
 * ones and checks that the sound ones stay as they were; the other uses files of extreme size.
 * Both finish with the same walk, through the menu screens and then into Level1, which needs the
 * main panel on top when it starts.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/random.h"
#include "engine/device/files.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "menus/main/menu_stage.h"

namespace talvoro {
namespace {

// A sound save of a game under way.
std::map<std::string, std::string> SoundRecords() {
    const std::string times = R"({"boxRecordList":[{"boxName":"Level1_Box1","time":21.5}]})";
    return {
        {"CheckPointInfo", R"({"currentSaveID":0,"currentSaveSceneName":"Level1",)"
                           R"("saveIDData":[{"sceneName":"Level1","saveID":0}]})"},
        {"CollectionInfo", content::ReadText("CollectionElementConfig.json").value()},
        {"BoxTimeRecord", times},
        {"BoxTimeRecord_EASY", times},
        {"GameTimeInfo", R"({"time":100})"},
        {"DeathCountInfo", R"({"count":3})"},
        {"CutScene", R"({"helpTurtleDone":true,"hasCarrot":false})"},
        {"GameDifficult", R"({"difficult":9})"},
        {"GlobalConfig", R"({"debug":false,"dynamicLoad":true,"cameraLimit":true})"},
        {"GameCompleted", R"({"isCompleted":false})"},
        {"CatSkinIndex", R"({"skinIndex":1})"},
        {"CatSkinIndexUnlocked", R"({"index":2})"},
        {"ComicUnlocked", R"({"index":1})"},
        {"CurrentLanguage", R"({"currentLanguage":1})"},
    };
}

// Gives eight broken forms of a record: cut in half, empty, 200 random bytes, and five in which
// the values are replaced but the JSON stays well formed.
std::vector<std::string> Damaged(const std::string& sound) {
    std::string noise(200, ' ');
    Random random;
    for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
    // Matches a number, boolean or string right behind its colon, so keys, brackets and bare array
    // elements stay. With ":-7" the record {"count":3} becomes {"count":-7}.
    const std::regex value(R"(:(-?[0-9.]+|true|false|"[^"]*"))");
    const auto filled = [&](const char* with) { return std::regex_replace(sound, value, with); };
    return {sound.substr(0, sound.size() / 2),
            "",
            noise,
            filled(R"(:"../x")"),
            filled(":[{}]"),
            filled(":2147483647"),
            filled(":-7"),
            filled(":1e300")};
}

class DamagedSaves : public MenuStage, public ::testing::WithParamInterface<const char*> {
protected:
    void VisitEveryScreen() {
        const std::pair<const char*, std::vector<const char*>> menus[] = {
            {"Menu/Sheet/items/Other",
             {"OtherMenu/items/Coats", "OtherMenu/items/Gallery", "OtherMenu/items/Boxes"}},
            {"Menu/Sheet/items/Settings",
             {"SettingsMenu/items/Volume", "SettingsMenu/items/Vibration",
              "SettingsMenu/items/Language"}},
            {"Menu/Sheet/items/Load", {}}};
        for (const auto& [menu, screens] : menus) {
            Choose({menu});
            const std::string parent = TopPanel();
            for (const char* screen : screens) {
                Choose({screen});
                EXPECT_NE(TopPanel(), parent) << screen;
                Keys({Control::Menu});
            }
            // An item that opened nothing left the main panel on top, and then there is nothing to
            // close.
            if (parent != "MainToggleGroup") Keys({Control::Menu});
            EXPECT_EQ(TopPanel(), "MainToggleGroup");
        }
    }

    // With nothing left to continue, a new game is the way in.
    void EnterALevel() {
        if (Items()[0] == '-') {
            Choose({"Menu/Sheet/items/NewGame", "Difficulty/items/Normal"});
        } else {
            Choose({"Menu/Sheet/items/Continue"});
        }
        Reach("Level1");
        PlayUntil([] { return GameManager::Instance().input->inputAvailable; });
    }
};

TEST_P(DamagedSaves, LeaveTheMenusAndTheOtherRecordsWhole) {
    const std::string key = GetParam();
    const auto records = SoundRecords();
    DS_Android store;
    for (const std::string& damaged : Damaged(records.at(key))) {
        SCOPED_TRACE(damaged.substr(0, 80));
        // The files are replaced underneath the store, so it is closed first. All records are
        // written anew each round, as the level entered in the last round may have saved over
        // them.
        DataStore::Close();
        for (const auto& [name, text] : records) {
            Files::WriteWhole(store.FileOf(name), HexEncoding::ToHexString(text));
        }
        // Damaged before it is encoded, so the bad text gets past the hex decoding to whatever
        // reads the record. A failed write would leave the sound text in place and prove nothing,
        // hence the assert.
        ASSERT_TRUE(Files::WriteWhole(store.FileOf(key), HexEncoding::ToHexString(damaged)));
        OpenMenu();
        // Brings pending writes to disk for the comparison, which has to come ahead of the walk:
        // playing may rightly change records.
        DataStore::Flush();
        for (const auto& [name, text] : records) {
            // The play time saves itself as it goes.
            if (name != key && name != "GameTimeInfo") {
                EXPECT_EQ(store.Read(name).text, text) << name;
            }
        }
        VisitEveryScreen();
        EnterALevel();
    }
}

// Of nothing but zeros, which unmask to "[[[[...": far beyond any record, just beyond the bound,
// and just within it.
TEST_F(DamagedSaves, RecordsOfAnySizeAreReadOrRefusedAtOnce) {
    const std::pair<const char*, std::uintmax_t> sizes[] = {
        {"CollectionInfo", std::uintmax_t{100} << 30},
        {"CheckPointInfo", DS_Android::kLargestRecord + 1},
        {"CutScene", DS_Android::kLargestRecord},
    };
    const DS_Android store;
    std::filesystem::create_directories(store.FileOf("").parent_path());
    for (const auto& [key, size] : sizes) {
        // The file has to exist before it can be resized. Growing it adds zeros, which a file
        // system with sparse files keeps without using 100 GiB of disk.
        std::ofstream(store.FileOf(key)).close();
        std::filesystem::resize_file(store.FileOf(key), size);
    }
    OpenMenu();
    VisitEveryScreen();
    EnterALevel();
    // The two files beyond the bound must be reported; the one of exactly kLargestRecord bytes has
    // merely to let the walk finish.
    EXPECT_TRUE(Logged("CollectionInfo.dat is damaged"));
    EXPECT_TRUE(Logged("CheckPointInfo.dat is damaged"));
}

// Each name must be a key of SoundRecords, as at() throws on an unknown one.
INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSaves,
                         ::testing::Values("CheckPointInfo", "CollectionInfo", "BoxTimeRecord",
                                           "BoxTimeRecord_EASY", "GameTimeInfo", "DeathCountInfo",
                                           "CutScene", "GameDifficult", "GlobalConfig",
                                           "GameCompleted", "CatSkinIndex", "CatSkinIndexUnlocked",
                                           "ComicUnlocked", "CurrentLanguage"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace talvoro
