/*
 * Checks the save files from several sides: their exact bytes, damaged and wild contents, a full
 * disk, files that can't be read, a process killed while writing, and what a new game wipes.
 * Records saved through Storage or DataStore can be read back from memory at once; Flush() brings
 * them to disk, and Close() also makes the next read go to the files. Tests that look at a file
 * therefore flush or close first, and Plant() closes before it writes. The disk, permission and
 * kill tests need POSIX limits, modes and processes.
 */
#include "framework/save/data_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/device/files.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/global_config.h"
#include "framework/save/storage_load_and_save.h"
#include "story/quests/story_flags.h"
#include "support/closed_files.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

class SaveTest : public Stage {
protected:
    // Writes a file behind the game's back, and has the store read the files again.
    static void Plant(std::string_view key, std::string_view text) {
        DataStore::Close();
        Files::WriteWhole(DS_Android().FileOf(key), HexEncoding::ToHexString(text));
    }

    // Whatever the file holds, what is read can be written and read again unchanged.
    template <class Record>
    static void ExpectToSurviveDamage(const Record& record) {
        const std::string sound = ToJson(record);
        // A text cut off anywhere, even just before its last brace, must be refused as a whole and
        // not read in part.
        for (size_t length = 0; length < sound.size(); ++length) {
            EXPECT_FALSE(FromJson<Record>(sound.substr(0, length))) << sound.substr(0, length);
        }
        Random random;
        for (int round = 0; round < 2000; ++round) {
            std::string text = sound;
            // One byte is replaced by any of the 256 values. The index relies on Range leaving out
            // its upper end, as text.size() lies past the last character.
            text[random.Range(0, static_cast<int>(text.size()))] =
                static_cast<char>(random.Range(0, 256));
            // A changed byte may still give a valid record, such as another digit. Then writing
            // and reading it once more must change nothing.
            if (const auto read = FromJson<Record>(text)) {
                EXPECT_EQ(ToJson(FromJson<Record>(ToJson(*read)).value()), ToJson(*read));
            }
        }
    }
};

CollectionConfig Collected() {
    // The totals fit the items: 1101 is taken and the passed box adds 2, which makes 3 of 2 + 2 =
    // 4. Item 1101 is also marked as settled, which the new game test sees wiped.
    return {3,
            4,
            {{1, 1, 1, "Level1_Box1", {{"1101", 1, 1}, {"1102"}}}},
            {{eSettleAccountsType::Chapter, 1, 101, 1, 1}}};
}

TEST_F(SaveTest, AFileIsMaskedCompactJsonInTheSaveFolder) {
    Storage::SaveCheckPointData({4, "Level2", {{"Level1", 0}}});
    DataStore::Flush();
    // On POSIX the backslash is an ordinary character, so this folder's own name ends in "\Save"
    // and it lies beside saveFolder, not in it.
    std::string bytes = Files::Read(saveFolder + "\\Save/CheckPointInfo.dat").value();
    // The mask is an XOR with one byte, so applying it a second time gives the plain text.
    for (char& byte : bytes) byte ^= HexEncoding::ZEROBYTE;
    EXPECT_EQ(bytes, R"({"currentSaveID":4,"currentSaveSceneName":"Level2",)"
                     R"("saveIDData":[{"sceneName":"Level1","saveID":0}]})");
}

TEST_F(SaveTest, FloatsAndTextBeyondAsciiReadBackEqual) {
    Storage::SaveBoxTimeRecordData({{{"Caffè 猫 🐈 \"\\", 42.123456f}}}, true);
    const BoxTimeRecord read = Storage::LoadBoxTimeRecord(true).boxRecordList.at(0);
    EXPECT_EQ(read.boxName, "Caffè 猫 🐈 \"\\");
    EXPECT_EQ(read.time, 42.123456f);
    EXPECT_TRUE(Storage::LoadBoxTimeRecord(false).boxRecordList.empty());
    DataStore::Flush();
    const std::string stored = DS_Android().Read(SaveKey::BoxTimeRecord).text.value();
    for (const char byte : stored) {
        // Without the cast, a byte above 127 would be negative where char is signed and would
        // pass. The accents and the emoji have to be stored as escapes.
        EXPECT_LT(static_cast<unsigned char>(byte), 128);
    }
}

TEST_F(SaveTest, DamagedFilesReadAsMissing) {
    // The nesting sits under a key the record doesn't have and must not exhaust the stack. The
    // count is text, so the file reads as missing even if the nested part is skipped.
    const std::string deep =
        R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"count":"7"})";
    for (const std::string text :
         {"", "7", "[]", "null", R"({"count":true})", R"({"count":1e999})", deep.c_str()}) {
        Plant(SaveKey::DeathCountInfo, text);
        EXPECT_FALSE(DataStore::Read<DeathCountInfo>(SaveKey::DeathCountInfo))
            << text.substr(0, 20);
    }
    ExpectToSurviveDamage(Collected());
    ExpectToSurviveDamage(CheckpointInfo{4, "Level2", {{"Level1", 0}}});
    ExpectToSurviveDamage(BoxTimeInfo{{{"Level1_Box1", 12.5f}}});

    // A number where a bool belongs spoils the whole record, so the setter starts from the
    // defaults and debug is stored as false.
    Plant(SaveKey::GlobalConfig, R"({"debug":1})");
    GlobalConfig::SetOpenAllLevel(true);
    DataStore::Flush();
    EXPECT_EQ(DS_Android().Read(SaveKey::GlobalConfig).text,
              R"({"debug":false,"dynamicLoad":true,"cameraLimit":true,"openAllLevel":true})");
}

TEST_F(SaveTest, WildValuesGiveWayToTheDefaults) {
    Plant(SaveKey::CheckPointInfo,
          R"({"currentSaveID":7,"currentSaveSceneName":"../Level2","saveIDData":[
        {"sceneName":"Loading","saveID":0},{"sceneName":"Level3","saveID":-5},{"sceneName":"Level2","saveID":2}]})");
    // A bad scene name takes its ID 7 down with it, and both go back to the defaults. In the list,
    // the entries are judged one by one, and Level2 stays.
    EXPECT_EQ(ToJson(Storage::LoadCheckPointData()),
              ToJson(CheckpointInfo{0, "Level1", {{"Level2", 2}}}));

    Plant(SaveKey::GameDifficult, R"({"difficult":3})");
    // A stored value out of range yields the caller's fallback, hence two calls with different
    // ones.
    EXPECT_EQ(Storage::LoadDifficulty(kEasyDifficulty), kEasyDifficulty);
    EXPECT_EQ(Storage::LoadDifficulty(kNormalDifficulty), kNormalDifficulty);

    // The largest int: one more death would overflow it.
    Plant(SaveKey::DeathCountInfo, R"({"count":2147483647})");
    EXPECT_EQ(Storage::LoadDeathCountData().count, 0);
    Plant(SaveKey::GameTimeInfo, R"({"time":1e38})");
    EXPECT_EQ(Storage::LoadGameTimeData().time, 0);
    Plant(SaveKey::BoxTimeRecord, R"({"boxRecordList":[{"boxName":"Level1_Box1","time":-3}]})");
    EXPECT_TRUE(Storage::LoadBoxTimeRecord(true).boxRecordList.empty());
}

TEST_F(SaveTest, OnAFullDiskPlayGoesOnFromMemoryAndTheOldFileStays) {
    Storage::SaveDeathCountData({1});
    DataStore::Flush();
    const auto file = DS_Android().FileOf(SaveKey::DeathCountInfo);
    const std::string old = Files::Read(file).value();

    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // 5 bytes are too few even for {"count":2}. The hard limit stays as it was, because an
    // unprivileged process couldn't raise it again.
    const rlimit full{5, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int count = 2; count <= 4; ++count) {
        Storage::SaveDeathCountData({count});
        DataStore::Flush();
        EXPECT_EQ(Storage::LoadDeathCountData().count, count);
    }
    // The limit holds for the whole process, so it is lifted before the results are checked.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Files::Read(file), old);
    // Three writes failed, but the log names the file once.
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.find("DeathCountInfo.dat") != std::string::npos;
                                    }),
              1);

    // The next write tries again.
    Storage::SaveDeathCountData({5});
    // Closing forces the next read to come from the file, so 5 proves that the write got through.
    DataStore::Close();
    EXPECT_EQ(Storage::LoadDeathCountData().count, 5);
}

TEST_F(SaveTest, ARecordThatCantBeReadIsNeverWrittenOverAndPlayGoesOnWithoutIt) {
    namespace fs = std::filesystem;
    DataStore::Write(SaveKey::CutScene, CutSceneStateConfig{.helpTurtleDone = true});
    Storage::SaveCollectionData(Collected());
    Storage::SaveCheckPointData({2, "Level1"});
    DataStore::Close();
    const DS_Android store;
    const fs::path closed[] = {store.FileOf(SaveKey::CutScene),
                               store.FileOf(SaveKey::CollectionInfo)};
    std::vector<std::string> before;
    for (const fs::path& file : closed) {
        before.push_back(Files::Read(file).value());
        fs::permissions(file, fs::perms::none);
    }
    // Everything else is open to everyone: the other files can be replaced.
    for (fs::path folder = closed[0].parent_path(); folder != fs::temp_directory_path();
         folder = folder.parent_path()) {
        // Climbs from the save folder up to the temp directory and ends there, so the save folder
        // has to lie below it.
        fs::permissions(folder, fs::perms::all);
    }

    const auto faults = WithoutReadingWhatIsClosed([&] {
        // Faults are added up and returned, since a failed EXPECT in the child process wouldn't
        // reach this one. The stored helpTurtleDone is true, so reading it as true here means that
        // the closed file was read.
        int faults = ReadStory().helpTurtleDone;
        SetStoryFlag(&CutSceneStateConfig::hasCarrot);
        faults += !ReadStory().hasCarrot;
        CollectionConfig collection = Storage::LoadCollectionData();
        Storage::SetBoxIsPassed(collection, 1, 1, 1);
        Storage::SaveCollectionData(collection);
        Storage::InitGame();
        Storage::SaveCheckPointData({5, "Level1"});
        DataStore::Flush();
        // One message for each of the two closed files, however often they are read or saved.
        const auto told = std::ranges::count_if(
            log, [](const std::string& line) { return line.starts_with("Can't read"); });
        return faults + (told != 2);
    });
    if (!faults) GTEST_SKIP() << "no child process that can't read a file of mode 000";
    EXPECT_EQ(*faults, 0) << "the story read wrong, or the log didn't say once a file";
    for (size_t file = 0; file < std::size(closed); ++file) {
        EXPECT_EQ(ReadClosed(closed[file]), before[file]) << closed[file];
    }
    // The store was closed before the child ran, so this reads the file the child wrote. It saved
    // 5 after InitGame, which would have reset it.
    EXPECT_EQ(Storage::LoadCheckPointData().currentSaveID, 5);
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
    // Different letters and lengths make a mixed, cut or half overwritten file equal to neither
    // version.
    const std::string versions[] = {std::string(40000, 'a'), std::string(9000, 'b')};
    const std::string record = saveFolder + "/Record";
    Files::WriteWhole(record, versions[0]);
    Random random;
    for (int round = 0; round < 500; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The parent's read returns 0 once no write end is open, so closing this one tells it
            // that saving is about to begin.
            close(started[1]);
            for (int turn = round;; ++turn) Files::WriteWhole(record, versions[turn % 2]);
        }
        // With its own write end open, the parent would wait in read forever.
        close(started[1]);
        char none;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        usleep(random.Range(0, 2000));
        kill(saver, SIGKILL);
        // Waiting makes sure the child is gone before the file is read, and leaves no zombie
        // behind over 500 rounds.
        waitpid(saver, nullptr, 0);

        const auto stored = Files::Read(record);
        ASSERT_TRUE(stored == versions[0] || stored == versions[1]) << "round " << round;
    }
}

TEST_F(SaveTest, ANewGameWipesProgressAndKeepsTheRest) {
    Load("[]");
    Storage::SaveCollectionData(Collected());
    Storage::SaveCheckPointData({4, "Level2"});
    Storage::SaveDeathCountData({12});
    Storage::SaveGameTimeData({500});
    for (const bool hard : {false, true})
        Storage::SaveBoxTimeRecordData({{{"Level1_Box1", 9}}}, hard);
    DataStore::Write(SaveKey::CutScene, CutSceneStateConfig{.hasCarrot = true});
    DataStore::Write(SaveKey::CatSkinIndex, CatSkinIndex{3});
    DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{kNormalDifficulty});
    EXPECT_EQ(Storage::GetNextSceneName(), "GameStart");

    Storage::InitGame();
    Step();

    EXPECT_EQ(Storage::GetNextSceneName(), "Level1");
    EXPECT_EQ(ToJson(Storage::LoadCheckPointData()), ToJson(CheckpointInfo{}));
    EXPECT_EQ(Storage::LoadDeathCountData().count, 0);
    // Covers the running time and the stored one together, so time left in the recorder also
    // fails.
    EXPECT_EQ(GameTimeRecorder::Instance().TimeSpend + Storage::LoadGameTimeData().time, 0);
    for (const bool hard : {false, true})
        EXPECT_TRUE(Storage::LoadBoxTimeRecord(hard).boxRecordList.empty());
    EXPECT_FALSE(DataStore::ReadOrNew<CutSceneStateConfig>(SaveKey::CutScene).hasCarrot);
    const CollectionConfig collection = Storage::LoadCollectionData();
    EXPECT_EQ(Storage::GetAlreadyGetNum(collection), 0);
    EXPECT_EQ(collection.sceneCollectionData.at(0).collectionData.at(0).isSettlemented, 0);

    // The stored total keeps its old 3 although the items now count 0, so after a new game this
    // field can't replace GetAlreadyGetNum.
    EXPECT_EQ(collection.alreadyCollectedElementNum, 3);
    EXPECT_EQ(DataStore::ReadOrNew<CatSkinIndex>(SaveKey::CatSkinIndex).skinIndex, 3);
    // The fallback is a different difficulty, so this answer must come from the stored one.
    EXPECT_EQ(Storage::LoadDifficulty(kEasyDifficulty), kNormalDifficulty);
}

}  // namespace
}  // namespace talvoro
