// Feeds one input to every reader of text that comes from outside the code: each save file, as the
// store finds it on disk, each save record as clear JSON, the subtitle lines and the JSON text
// table. Built with libFuzzer; run it on files to replay them. See docs/text.md.
//
// Besides crashing, a reader fails here when what it read doesn't survive being written and read
// again, or when reading one save file changes another.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/device/files.h"
#include "framework/localization/localization.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/data_store.h"
#include "framework/save/global_config.h"
#include "framework/save/storage_load_and_save.h"
#include "story/media/video_subtitles.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

[[noreturn]] void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "fuzz_readers: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A record that was read is one the game could have written.
template <class Record>
void ExpectSound(const Record& record, std::string_view reader) {
    const std::string json = ToJson(record);
    const auto again = FromJson<Record>(json);
    if (!again) Fail(reader, "what was read does not read back: " + json);
    if (ToJson(*again) != json) Fail(reader, "what was read changes on reading back: " + json);
}

template <class Record>
void ReadClear(std::string_view text) {
    if (const auto record = FromJson<Record>(text)) ExpectSound(*record, "FromJson");
}

template <class Record>
void ReadStored(std::string_view key) {
    if (const auto record = DataStore::Read<Record>(key)) ExpectSound(*record, key);
}

constexpr std::string_view kKeys[] = {
    SaveKey::CheckPointInfo,     SaveKey::CollectionInfo,  SaveKey::BoxTimeRecord,
    SaveKey::BoxTimeRecord_EASY, SaveKey::GameTimeInfo,    SaveKey::DeathCountInfo,
    SaveKey::CutScene,           SaveKey::GameDifficult,   SaveKey::GlobalConfig,
    SaveKey::GameCompleted,      SaveKey::CatSkinIndex,    SaveKey::CatSkinIndexUnlocked,
    SaveKey::ComicUnlocked,      SaveKey::CurrentLanguage,
};

void Plant(std::string_view key, std::string_view bytes) {
    std::ofstream(DS_Android().FileOf(key), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input is the bytes of every save file at once, as a damaged disk or a player might leave
// them.
void ReadTheStore(std::string_view bytes) {
    DataStore::Close();  // the last input's writes are done, and the store reads the files again
    for (const std::string_view key : kKeys) Plant(key, bytes);

    ExpectSound(Storage::LoadCheckPointData(), "LoadCheckPointData");
    ExpectSound(Storage::LoadCollectionData(), "LoadCollectionData");
    ExpectSound(Storage::LoadBoxTimeRecord(true), "LoadBoxTimeRecord(true)");
    ExpectSound(Storage::LoadBoxTimeRecord(false), "LoadBoxTimeRecord(false)");
    ExpectSound(Storage::LoadGameTimeData(), "LoadGameTimeData");
    ExpectSound(Storage::LoadDeathCountData(), "LoadDeathCountData");
    const int difficulty = Storage::LoadDifficulty(kNormalDifficulty);
    if (difficulty != kEasyDifficulty && difficulty != kNormalDifficulty) {
        Fail("LoadDifficulty", std::to_string(difficulty));
    }
    ReadStored<CutSceneStateConfig>(SaveKey::CutScene);
    ReadStored<GameCompleted>(SaveKey::GameCompleted);
    ReadStored<CatSkinIndex>(SaveKey::CatSkinIndex);
    ReadStored<SkinUnlockInfo>(SaveKey::CatSkinIndexUnlocked);
    ReadStored<ComicInfo>(SaveKey::ComicUnlocked);
    Localization::Instance().InitLanguageByLogin();
    ExpectSound(Localization::Instance().info, "InitLanguageByLogin");
    (void)Localization::Instance().SpriteCode();
    ExpectSound(GlobalConfig::GetConfig(), "GetConfig");  // the one reader that may write

    for (const std::string_view key : kKeys) {
        if (key == SaveKey::GlobalConfig) continue;
        if (Files::Read(DS_Android().FileOf(key)) != bytes) Fail(key, "reading changed the file");
    }
}

void ReadSubtitles(std::string_view text) {
    const auto lines = ParseSubtitles(text);
    size_t feeds = 0;
    for (const char character : text) feeds += character == '\n';
    if (lines.size() != feeds + 1) Fail("ParseSubtitles", "a line too many or too few");
    for (const SubtitleLine& line : lines) {
        if (line.caption.find_first_of("$\r\n") != std::string::npos) {
            Fail("ParseSubtitles", "a caption holds more than its words: " + line.caption);
        }
        if (line.seconds && !std::isfinite(*line.seconds)) Fail("ParseSubtitles", "endless wait");
    }
}

void ReadEverything(std::string_view input) {
    ReadClear<BoxTimeInfo>(input);
    ReadClear<CatSkinIndex>(input);
    ReadClear<CheckpointInfo>(input);
    ReadClear<CollectionConfig>(input);
    ReadClear<ComicInfo>(input);
    ReadClear<CutSceneStateConfig>(input);
    ReadClear<DeathCountInfo>(input);
    ReadClear<GameCompleted>(input);
    ReadClear<GameDifficultInfo>(input);
    ReadClear<GameTimeInfo>(input);
    ReadClear<LanguageInfo>(input);
    ReadClear<SkinUnlockInfo>(input);
    ReadClear<Struct_GlobalConfig>(input);
    ReadTheStore(input);
    ReadSubtitles(input);
    (void)ParseTable("fuzz", std::string(input));
}

// A data directory of its own, in memory where there is some, removed when the run ends.
void Prepare() {
    std::string folder = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    folder += "/fuzz_readers.XXXXXX";
    if (!mkdtemp(folder.data())) Fail("mkdtemp", folder);
    static const std::filesystem::path data = folder;
    std::atexit([] { std::filesystem::remove_all(data); });
    Files::SetDataDirectory(data / "data");
    std::filesystem::create_directories(DS_Android().FileOf("x").parent_path());
    SetLogThreshold(LogLevel::Error);
    SetLogSink([](LogLevel, std::string_view) {});
}

}  // namespace
}  // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const bool prepared = (talvoro::Prepare(), true);
    (void)prepared;
    talvoro::ReadEverything({reinterpret_cast<const char*>(data), size});
    return 0;
}
