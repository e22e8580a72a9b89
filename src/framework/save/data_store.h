#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/record_json.h"

namespace talvoro {

namespace SaveKey {
inline constexpr std::string_view CheckPointInfo = "CheckPointInfo";
inline constexpr std::string_view CollectionInfo = "CollectionInfo";
inline constexpr std::string_view BoxTimeRecord = "BoxTimeRecord";
inline constexpr std::string_view BoxTimeRecord_EASY = "BoxTimeRecord_EASY";
inline constexpr std::string_view GameTimeInfo = "GameTimeInfo";
inline constexpr std::string_view DeathCountInfo = "DeathCountInfo";
inline constexpr std::string_view CutScene = "CutScene";
inline constexpr std::string_view GameDifficult = "GameDifficult";
inline constexpr std::string_view GlobalConfig = "GlobalConfig";
inline constexpr std::string_view GameCompleted = "GameCompleted";
inline constexpr std::string_view CatSkinIndex = "CatSkinIndex";
inline constexpr std::string_view CatSkinIndexUnlocked = "CatSkinIndexUnlocked";
inline constexpr std::string_view ComicUnlocked = "ComicUnlocked";
inline constexpr std::string_view CurrentLanguage = "CurrentLanguage";
}  // namespace SaveKey

// What a backend holds under a key: its text, nothing, or a record that is there but can't be
// read now (which is not the same as none: it must not be written over).
struct StoredText {
    std::optional<std::string> text;
    bool unreadable = false;
};

// Somewhere to keep texts by key.
class IDataStoreInterface {
public:
    virtual ~IDataStoreInterface() = default;
    virtual StoredText Read(std::string_view key) = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
};

// Keeps a save file from being read at a glance, and no more than that.
struct HexEncoding {
    static constexpr int ZEROBYTE = 0x5b;

    static std::string ToHexString(std::string_view src);
    static std::string FromHexString(std::string_view hexString);
};

// One scrambled file to a key. Writes go to the disk on a thread of their own (Files::FinishWrites
// waits for them). A file larger than any record could be is not read, and reads as damaged.
class DS_Android : public IDataStoreInterface {
public:
    static constexpr std::size_t kLargestRecord = 1 << 20;  // real ones are under 8 KB

    DS_Android();

    StoredText Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view value) override;
    std::filesystem::path FileOf(std::string_view key) const;

private:
    std::filesystem::path _path;
};

// Records by key. The session's records live here, and the files are their copy: every read sees
// what was last written, whether or not the disk took it. A record is read whole, changed, and
// written back whole.
//
//     auto story = DataStore::ReadOrNew<CutSceneStateConfig>(SaveKey::CutScene);
class DataStore {
public:
    // Opens the store in the data directory, once. Reading or writing does so too.
    static void Init();

    // Waits until every write is on the disk.
    static void Flush();

    // Flushes and forgets: the next read takes the files as they are now.
    static void Close();

    // Nothing when the file is missing, damaged or can't be read.
    template <class Record>
    static std::optional<Record> Read(std::string_view key) {
        const auto& text = Text(key);
        return text ? FromJson<Record>(*text) : std::nullopt;
    }

    // The stored record, or a fresh one.
    template <class Record>
    static Record ReadOrNew(std::string_view key) {
        return Read<Record>(key).value_or(Record{});
    }

    template <class Record>
    static void Write(std::string_view key, const Record& record) {
        Keep(key, ToJson(record));
    }

    // The JSON text under a key: as last written, else as its file holds it.
    static const std::optional<std::string>& Text(std::string_view key);

    // True while nothing of this session has been written under the key: what it holds is the
    // file's.
    static bool IsAsStored(std::string_view key);

private:
    struct Entry {
        std::optional<std::string> text;
        bool unreadable = false;  // its file is never written
        bool written = false;
    };

    static IDataStoreInterface& Backend();
    static Entry& EntryOf(std::string_view key);
    static void Keep(std::string_view key, std::string text);

    static std::unique_ptr<DataStore> instance;
    std::unique_ptr<IDataStoreInterface> dsImpl;
    std::map<std::string, Entry, std::less<>> records;
};

}  // namespace talvoro
