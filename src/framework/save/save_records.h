#pragma once

#include <string>
#include <vector>

// The records that the save store keeps, but for the collection record. Their field names are
// those of the files.
namespace talvoro {

struct SaveIDInfo {
    std::string sceneName;
    int saveID = -1;
};

// Where Continue leads, and every load point reached so far. When read from the store, its scene
// names are those of real levels or boxes.
struct CheckpointInfo {
    int currentSaveID = 0;
    std::string currentSaveSceneName = "Level1";
    std::vector<SaveIDInfo> saveIDData;
};

struct BoxTimeRecord {
    std::string boxName;
    float time = 0;  // seconds
};

// The best times on one difficulty.
struct BoxTimeInfo {
    std::vector<BoxTimeRecord> boxRecordList;
};

struct GameTimeInfo {
    float time = 0;  // seconds
};

struct DeathCountInfo {
    int count = 0;
};

// How far the story has come.
struct CutSceneStateConfig {
    bool helpTurtleDone = false;
    bool hasCarrot = false;
    bool helpRabbitDone = false;
    bool hasFlower = false;
    bool helpSquirrelDone = false;
    bool hasTorch = false;
    bool burnCobwebDone = false;
    bool hasMetBossBattle = false;
};

inline constexpr int kEasyDifficulty = 8;
inline constexpr int kNormalDifficulty = 9;

// A stored value that is neither of the two reads as no record.
struct GameDifficultInfo {
    int difficult = 0;
};

// The debug switches.
struct Struct_GlobalConfig {
    bool debug = false;
    bool dynamicLoad = true;
    bool cameraLimit = true;
    bool openAllLevel = false;
};

struct GameCompleted {
    bool isCompleted = false;
};

struct CatSkinIndex {
    int skinIndex = 0;
};

struct SkinUnlockInfo {
    int index = 0;  // how many skins are unlocked
};

struct ComicInfo {
    int index = 0;  // the highest comic unlocked
};

struct LanguageInfo {
    int currentLanguage = 0;  // 0 follows the system
};

}  // namespace talvoro
