/*
 * Chooses the background music for a scene and checkpoint from a table of stretches. A fresh game
 * is tested first, then the first stretch that fits wins, and a place that fits none gets the
 * theme.
 */
#include "framework/audio/music_choice.h"

#include <limits>

#include "framework/save/save_records.h"

namespace talvoro {
namespace {

// The values are places in the clip table's bgSounds; 4 is left out because kCutsceneMusic holds
// it.
enum Tune { kTheme = 0, kQuickPaws = 1, kHeadlong = 2, kDeep = 3, kFrost = 5, kDusk = 6 };

// Open ends, so that a stretch without checkpoints covers its whole scene.
constexpr int kStart = std::numeric_limits<int>::min();
constexpr int kEnd = std::numeric_limits<int>::max();

struct Stretch {
    std::string_view scene;
    Tune tune;
    int firstCheckpoint = kStart;
    int lastCheckpoint = kEnd;
};

// Everywhere else plays its theme.
constexpr Stretch kStretches[] = {
    {"Level1", kQuickPaws, 12, 21}, {"Level1", kFrost, 22, kEnd},    {"Level1_Box1", kQuickPaws},
    {"Level2", kQuickPaws, 9, 14},  {"Level2_Box1", kHeadlong},      {"Level2_Box2", kDeep},
    {"Level2_Box3", kQuickPaws},    {"Level2_2", kDeep, 0, 5},       {"Level2_2", kQuickPaws, 6, 9},
    {"Level2_Box5", kDeep},         {"Level2_Box6", kQuickPaws},     {"Level2_Box7", kDeep},
    {"Level3", kFrost, kStart, 2},  {"Level3_Box2", kFrost},         {"Level3_Box3", kFrost},
    {"Level3_Box4", kFrost},        {"Level4", kQuickPaws, 2, kEnd}, {"Level5", kHeadlong, 1, 1},
};

}  // namespace

int ChooseMusic(std::string_view scene, const CheckpointInfo& progress) {
    const int id = progress.currentSaveID;
    const bool isNewGame = scene == "Level1" && id == 0 && progress.saveIDData.size() < 2;
    if (isNewGame) return kDusk;
    for (const Stretch& stretch : kStretches) {
        // Both ends count: in Level1, checkpoint 21 still gives kQuickPaws, 22 gives kFrost, and
        // 11 falls through to the theme.
        if (stretch.scene == scene && stretch.firstCheckpoint <= id &&
            id <= stretch.lastCheckpoint) {
            return stretch.tune;
        }
    }
    return kTheme;
}

}  // namespace talvoro
