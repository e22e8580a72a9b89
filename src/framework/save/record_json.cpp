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

// Each record is described once, for both directions: `field(name, member[, range])`.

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
    field("ID", r.ID);
    field("isEat", r.isEat);
    field("isSettlemented", r.isSettlemented);
}
void Fields(SceneItemInfo& r, auto& field) {
    field("firstNum", r.firstNum, kIndex);
    field("boxNum", r.boxNum, kIndex);
    field("boxIsPassed", r.boxIsPassed);
    field("sceneName", r.sceneName);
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
    field("alreadyCollectedElementNum", r.alreadyCollectedElementNum, kIndex);
    field("allCollectedElementNum", r.allCollectedElementNum, kIndex);
    field("sceneCollectionData", r.sceneCollectionData);
    field("settleAccountsData", r.settleAccountsData);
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
    } else if constexpr (Number<T> || std::same_as<T, bool> || std::same_as<T, std::string>) {
        return value;
    } else {
        Json object = Json::object();
        auto write = [&](const char* name, auto& member, Range = {}) {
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
        auto read = [&](const char* name, auto& member, Range allowed = kCount) {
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

const nlohmann::json& Field(const nlohmann::json& object, const char* name) {
    static const nlohmann::json none;
    return object.is_object() && object.contains(name) ? object[name] : none;
}

// The first element of `list` that is `wanted`; null when there is none, or `list` is no list.
const nlohmann::json* First(const nlohmann::json& list, const auto& wanted) {
    if (!list.is_array()) return nullptr;
    const auto found = std::ranges::find_if(list, wanted);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

CollectionConfig ReadCollection(std::string_view text, CollectionConfig known) {
    const nlohmann::json json = Parse(text);
    const nlohmann::json& scenes = Field(json, "sceneCollectionData");
    for (SceneItemInfo& scene : known.sceneCollectionData) {
        const nlohmann::json* stored = First(scenes, [&](const nlohmann::json& entry) {
            return Field(entry, "firstNum") == scene.firstNum &&
                   Field(entry, "boxNum") == scene.boxNum;
        });
        if (!stored) continue;
        // A value of the wrong type leaves the one it would have replaced.
        Decode(Field(*stored, "boxIsPassed"), scene.boxIsPassed);
        const nlohmann::json& items = Field(*stored, "collectionData");
        for (CollectionItem& item : scene.collectionData) {
            const nlohmann::json* found = First(
                items, [&](const nlohmann::json& entry) { return Field(entry, "ID") == item.ID; });
            if (found) {
                Decode(Field(*found, "isEat"), item.isEat);
                Decode(Field(*found, "isSettlemented"), item.isSettlemented);
            }
        }
    }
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
