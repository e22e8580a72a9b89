#include "framework/save/record_json.h"

#include <nlohmann/json.hpp>

#include "framework/game/scene_name.h"

namespace talvoro {
namespace {

// Keeps the fields in order, and prints a float with no more digits than it has.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// The numbers that a field may hold. They leave room to count on without overflowing.
struct Range {
    double min;
    double max;
};
constexpr Range kCount{0, 1e9};
constexpr Range kIndex{0, 9999};
constexpr Range kAnyIndex{-1e9, 1e9};  // its reader knows what to make of a wrong one
constexpr Range kSeconds{0, 1e7};

// What a field is to the collection record in a file, which is read against the scenes': a key
// that matches an entry to the scenes' own, or the scenes' own (or counted from the rest), which
// the file never changes. Every other record reads its fields alike.
enum class Role { Plain, Key, Fixed };

// Each record is described once, for every direction: `field(name, member[, range[, role]])`.

void Fields(SaveIDInfo& r, auto& field) {
    field("sceneName", r.sceneName);
    field("saveID", r.saveID, kIndex);
}
void Fields(CheckpointInfo& r, auto& field) {
    field("currentSaveID", r.currentSaveID, kIndex);
    field("currentSaveSceneName", r.currentSaveSceneName);
    field("saveIDData", r.saveIDData);
}
void Fields(CollectionItem& r, auto& field) {
    field("ID", r.ID, kCount, Role::Key);
    field("isEat", r.isEat);
    field("isSettlemented", r.isSettlemented);
}
void Fields(SceneItemInfo& r, auto& field) {
    field("firstNum", r.firstNum, kIndex, Role::Key);
    field("boxNum", r.boxNum, kIndex, Role::Key);
    field("boxIsPassed", r.boxIsPassed);
    field("sceneName", r.sceneName, kCount, Role::Fixed);
    field("collectionData", r.collectionData);
}
void Fields(SettleAccountsTab& r, auto& field) {
    field("type", r.type, Range{1, 2});
    field("tabIndex", r.tabIndex, kIndex);
    field("lastPointIndex", r.lastPointIndex);
    field("sceneID", r.sceneID, kIndex);
    field("boxNum", r.boxNum, kIndex);
}
void Fields(CollectionConfig& r, auto& field) {
    field("alreadyCollectedElementNum", r.alreadyCollectedElementNum, kIndex, Role::Fixed);
    field("allCollectedElementNum", r.allCollectedElementNum, kIndex, Role::Fixed);
    field("sceneCollectionData", r.sceneCollectionData);
    field("settleAccountsData", r.settleAccountsData, kCount, Role::Fixed);
}
void Fields(BoxTimeRecord& r, auto& field) {
    field("boxName", r.boxName);
    field("time", r.time, kSeconds);
}
void Fields(CutSceneStateConfig& r, auto& field) {
    field("helpTurtleDone", r.helpTurtleDone);
    field("hasCarrot", r.hasCarrot);
    field("helpRabbitDone", r.helpRabbitDone);
    field("hasFlower", r.hasFlower);
    field("helpSquirrelDone", r.helpSquirrelDone);
    field("hasTorch", r.hasTorch);
    field("burnCobwebDone", r.burnCobwebDone);
    field("hasMetBossBattle", r.hasMetBossBattle);
}
void Fields(Struct_GlobalConfig& r, auto& field) {
    field("debug", r.debug);
    field("dynamicLoad", r.dynamicLoad);
    field("cameraLimit", r.cameraLimit);
    field("openAllLevel", r.openAllLevel);
}
void Fields(BoxTimeInfo& r, auto& field) {
    field("boxRecordList", r.boxRecordList);
}
void Fields(GameTimeInfo& r, auto& field) {
    field("time", r.time, kSeconds);
}
void Fields(DeathCountInfo& r, auto& field) {
    field("count", r.count);
}
void Fields(GameDifficultInfo& r, auto& field) {
    field("difficult", r.difficult);
}
void Fields(GameCompleted& r, auto& field) {
    field("isCompleted", r.isCompleted);
}
void Fields(CatSkinIndex& r, auto& field) {
    field("skinIndex", r.skinIndex, kIndex);
}
void Fields(SkinUnlockInfo& r, auto& field) {
    field("index", r.index, kIndex);
}
void Fields(ComicInfo& r, auto& field) {
    field("index", r.index, kIndex);
}
void Fields(LanguageInfo& r, auto& field) {
    field("currentLanguage", r.currentLanguage, kAnyIndex);
}

// Mends what a record's fields can't say one by one. False when it is beyond mending.

bool Mend(auto&) {
    return true;
}

bool Mend(GameDifficultInfo& r) {
    return r.difficult == kEasyDifficulty || r.difficult == kNormalDifficulty;
}

bool Mend(CheckpointInfo& r) {
    if (!SceneName::IsLevelOrBox(r.currentSaveSceneName)) {
        r = {.saveIDData = std::move(r.saveIDData)};
    }
    std::erase_if(r.saveIDData, [](const SaveIDInfo& point) {
        return point.saveID < 0 || !SceneName::IsLevelOrBox(point.sceneName);
    });
    return true;
}

bool Mend(SceneItemInfo& r) {
    if (!SceneName::IsLevelOrBox(r.sceneName)) r.sceneName.clear();
    return true;
}

// A best time of no time at all could never be beaten.
bool Mend(BoxTimeInfo& r) {
    std::erase_if(r.boxRecordList, [](const BoxTimeRecord& best) { return best.time <= 0; });
    return true;
}

template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, float> || std::is_enum_v<T>;

template <class T>
concept Scalar = Number<T> || std::same_as<T, bool> || std::same_as<T, std::string>;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
Json Encode(T& value) {
    if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (auto& element : value) {
            list.push_back(Encode(element));
        }
        return list;
    } else if constexpr (Scalar<T>) {
        return value;
    } else {
        Json object = Json::object();
        auto write = [&](const char* name, auto& member, Range = {}, Role = {}) {
            object[name] = Encode(member);
        };
        Fields(value, write);
        return object;
    }
}

// False when the JSON is of the wrong type.
template <class T>
bool Decode(const nlohmann::json& json, T& value, Range range = kCount) {
    if constexpr (kIsList<T>) {
        if (!json.is_array()) return false;
        return std::ranges::all_of(
            json, [&](const auto& element) { return Decode(element, value.emplace_back()); });
    } else if constexpr (Number<T>) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        if (number >= range.min && number <= range.max) value = json.get<T>();
        return true;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (json.type() != nlohmann::json(value).type()) return false;
        value = json.get<T>();
        return true;
    } else {
        bool sound = json.is_object();
        auto read = [&](const char* name, auto& member, Range allowed = kCount, Role = {}) {
            if (sound && json.contains(name)) sound = Decode(json[name], member, allowed);
        };
        Fields(value, read);
        return sound && Mend(value);
    }
}

// Records nest a few levels deep. Deeper text is damage, and not worth the parser's time.
bool NestsTooDeep(std::string_view text) {
    constexpr int kDeepest = 16;
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (const char character : text) {
        if (quoted) {
            escaped = !escaped && character == '\\';
            quoted = escaped || character != '"';
        } else if (character == '"') {
            quoted = true;
        } else if (character == '[' || character == '{') {
            if (++depth > kDeepest) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

// The unordered kind, because the ordered one copies recursively, however deep the text nests.
nlohmann::json Parse(std::string_view text) {
    if (NestsTooDeep(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

template <class T>
void ReadOver(const nlohmann::json& json, T& known);

// Each element of `known` takes the first entry of `list` with the same keys; one with no keys, or
// no such entry, stays as it is.
template <class T>
void ReadOver(const nlohmann::json& list, std::vector<T>& known) {
    if (!list.is_array()) return;
    for (T& element : known) {
        const auto sameKeys = [&](const nlohmann::json& entry) {
            bool keyed = false;
            bool same = entry.is_object();
            auto compare = [&](const char* name, auto& member, Range = {}, Role role = {}) {
                if constexpr (Scalar<std::remove_cvref_t<decltype(member)>>) {
                    if (role != Role::Key) return;
                    keyed = true;
                    same = same && entry.contains(name) && entry[name] == nlohmann::json(member);
                }
            };
            Fields(element, compare);
            return keyed && same;
        };
        const auto found = std::ranges::find_if(list, sameKeys);
        if (found != list.end()) ReadOver(*found, element);
    }
}

// The plain fields of `known` that `json` holds well formed take their value from it; the rest,
// and those of the wrong type, keep theirs.
template <class T>
void ReadOver(const nlohmann::json& json, T& known) {
    if (!json.is_object()) return;
    auto take = [&](const char* name, auto& member, Range range = kCount, Role role = {}) {
        if (role != Role::Plain || !json.contains(name)) return;
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (Scalar<Member>) {
            Decode(json[name], member, range);
        } else {
            ReadOver(json[name], member);
        }
    };
    Fields(known, take);
}

}  // namespace

CollectionConfig ReadCollection(std::string_view text, CollectionConfig known) {
    ReadOver(Parse(text), known);
    return known;
}

template <class Record>
std::string ToJson(const Record& record) {
    Record copy = record;  // Fields takes its record to change
    return Encode(copy).dump(-1, ' ', true, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    const auto json = Parse(text);
    Record record;
    if (!Decode(json, record)) return std::nullopt;
    return record;
}

#define TALVORO_RECORD(Record)                  \
    template std::string ToJson(const Record&); \
    template std::optional<Record> FromJson<Record>(std::string_view)

TALVORO_RECORD(BoxTimeInfo);
TALVORO_RECORD(CatSkinIndex);
TALVORO_RECORD(CheckpointInfo);
TALVORO_RECORD(CollectionConfig);
TALVORO_RECORD(ComicInfo);
TALVORO_RECORD(CutSceneStateConfig);
TALVORO_RECORD(DeathCountInfo);
TALVORO_RECORD(GameCompleted);
TALVORO_RECORD(GameDifficultInfo);
TALVORO_RECORD(GameTimeInfo);
TALVORO_RECORD(LanguageInfo);
TALVORO_RECORD(SkinUnlockInfo);
TALVORO_RECORD(Struct_GlobalConfig);

}  // namespace talvoro
