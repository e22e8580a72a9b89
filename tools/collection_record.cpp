// Makes the default collection record and the load screen's list from the scenes, as a step of the
// build:
//
//     collection_record RECORD.json LOAD_POINTS.yaml

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/app/command_line.h"
#include "engine/core/content.h"
#include "engine/device/files.h"
#include "framework/game/along_x.h"
#include "framework/game/change_scene.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/save/record_json.h"
#include "framework/save/storage_load_and_save.h"
#include "game.h"
#include "level/collectibles/collection_element.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settle_account_item.h"

namespace talvoro {
namespace {

// The number in a box's name; 0 for any other scene.
int BoxNumber(const std::string& scene) {
    const size_t box = scene.find("_Box");
    // Skips the four characters of "_Box": "Level1_Box12" gives 12. stoi throws if no number
    // follows.
    return box == std::string::npos ? 0 : std::stoi(scene.substr(box + 4));
}

// Works out what lies before a point that doesn't say so itself. A chapter's point has it all.
void Complete(SettleAccountItem& point, const CollectionElementManager& level) {
    // At infinity every item and door in the scene counts as before the point.
    const float end = point.type == eSettleAccountsType::Chapter ? kInfinity : point.Position().x;
    // A negative value means that the scene gave none; a value that it did give is kept.
    if (point.lastPointIndex < 0) {
        // Stands when no item lies before the point: sceneNum 3 gives 300.
        point.lastPointIndex = level.sceneNum * 100;
        for (const Ref<CollectionElement>& item : level.allItem) {
            // The last match wins, so allItem must run in order of x for this to be the nearest
            // item before the point.
            if (item->Position().x < end) point.lastPointIndex = std::stoi(item->itemID);
        }
    }
    if (point.lastBoxNum < 0) {
        point.lastBoxNum = 0;
        for (const Ref<ChangeScene>& door : FindAll<ChangeScene>()) {
            const int box = BoxNumber(SceneName::GetSceneName(door->sceneName));
            // The highest number wins, so the order of the doors doesn't matter. A door to a scene
            // that isn't a box counts as 0.
            if (door->Position().x < end) point.lastBoxNum = std::max(point.lastBoxNum, box);
        }
    }
}

// By tab, from 1.
using LoadPoints = std::map<int, SaveIDInfo>;

std::string ToYaml(const LoadPoints& points) {
    std::string text;
    int next = 1;
    for (const auto& [tab, point] : points) {
        // Fills gaps with empty entries, so that an entry's place in the list is its tab: tabs 1
        // and 3 give three lines, the second of them "- []".
        for (; next < tab; ++next) text += "- []\n";
        text += fmt::format("- [{}, {}]\n", point.sceneName, point.saveID);
        ++next;
    }
    return text;
}

// Loads one scene and adds its load points. `taken` and `points` are carried from scene to scene,
// so clashes between scenes are found as well as those within one. A scene without a collection
// manager adds nothing.
void AddScene(const std::string& scene, std::set<std::pair<int, int>>& taken, LoadPoints& points) {
    LoadSceneNow(scene);
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    if (!level) return;
    const auto fail = [&](std::string_view cause) {
        throw ContentError(fmt::format("content/scenes/{}.yaml: {}", scene, cause));
    };
    if (level->boxNum != BoxNumber(scene)) fail("boxNum is not the number in the scene's name");
    if (!taken.insert({level->sceneNum, level->boxNum}).second) {
        fail("another scene has the same sceneNum and boxNum");
    }
    for (const auto& point : FindAll<SettleAccountItem>()) {
        // Comes before the filter below, so that points of every type are completed, not just load
        // points.
        Complete(*point, *level);
        const Ref<CheckPoint> post = point->Get<CheckPoint>();
        if (!post || point->type != eSettleAccountsType::LoadPoint) continue;
        // try_emplace keeps the first point of a tab and reports the second, which ends the run.
        if (!points.try_emplace(point->tabIndex, SaveIDInfo{scene, post->PointIndex}).second) {
            fail(fmt::format("another checkpoint has tab {}", point->tabIndex));
        }
    }
    // Comes last, when all points of the scene have their values.
    level->CheckItemState();
}

CollectionConfig ScanScenes(LoadPoints& points) {
    const Game game(1);
    // Starts from an empty record, which is read back once all the scenes have been through.
    StorageLoadAndSave::SaveCollectionData({});
    std::set<std::pair<int, int>> taken;
    for (const char* scene : SceneName::kByNumber) {
        if (SceneName::IsLevelOrBox(scene) && SceneExists(scene)) AddScene(scene, taken, points);
    }
    return StorageLoadAndSave::LoadCollectionData();
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    using namespace talvoro;
    constexpr char kUsage[] = "usage: collection_record RECORD.json LOAD_POINTS.yaml";
    if (AnswerHelp(argc, argv, kUsage)) return 0;
    content::ReadUnchecked();
    if (argc != 3) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    // The record grows in a save folder of its own, scene by scene.
    const std::filesystem::path scratch = content::ProgramFolder() + "/collection_record.saves";
    // Clears what an earlier run left behind, so that old saves can't get into the record.
    std::filesystem::remove_all(scratch);
    Files::SetDataDirectory(scratch / "data");
    try {
        LoadPoints points;
        // Must come before ToYaml, since the scan is what fills `points`. Nothing is written until
        // every scene has passed, so a content error leaves both output files as they were.
        const std::string record = ToJson(ScanScenes(points));
        // If the record can't be written, the list isn't tried. Either failure gives exit status
        // 1.
        return Files::WriteWhole(argv[1], record) && Files::WriteWhole(argv[2], ToYaml(points)) ? 0
                                                                                                : 1;
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
