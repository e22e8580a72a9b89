// Makes the default collection record from the scenes, as a step of the build:
//
//     collection_record OUTPUT.json

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/core/content.h"
#include "engine/device/files.h"
#include "framework/game/along_x.h"
#include "framework/game/change_scene.h"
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
    return box == std::string::npos ? 0 : std::stoi(scene.substr(box + 4));
}

// Works out what lies before a point that doesn't say so itself. A chapter's point has it all.
void Complete(SettleAccountItem& point, const CollectionElementManager& level) {
    const float end = point.type == eSettleAccountsType::Chapter ? kInfinity : point.Position().x;
    if (point.lastPointIndex < 0) {
        point.lastPointIndex = level.sceneNum * 100;
        for (const Ref<CollectionElement>& item : level.allItem) {
            if (item->Position().x < end) point.lastPointIndex = std::stoi(item->itemID);
        }
    }
    if (point.lastBoxNum < 0) {
        point.lastBoxNum = 0;
        for (const Ref<ChangeScene>& door : FindAll<ChangeScene>()) {
            const int box = BoxNumber(SceneName::GetSceneName(door->sceneName));
            if (door->Position().x < end) point.lastBoxNum = std::max(point.lastBoxNum, box);
        }
    }
}

void AddScene(const std::string& scene, std::set<std::pair<int, int>>& taken) {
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
    for (const auto& point : FindAll<SettleAccountItem>()) Complete(*point, *level);
    level->CheckItemState();
}

CollectionConfig ScanScenes() {
    const Game game(1);
    StorageLoadAndSave::SaveCollectionData({});
    std::set<std::pair<int, int>> taken;
    for (const char* scene : SceneName::kByNumber) {
        if (SceneName::IsLevelOrBox(scene) && SceneExists(scene)) AddScene(scene, taken);
    }
    return StorageLoadAndSave::LoadCollectionData();
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    using namespace talvoro;
    if (argc != 2) {
        fmt::print(stderr, "usage: collection_record OUTPUT.json\n");
        return 2;
    }
    // The record grows in a save folder of its own, scene by scene.
    const std::filesystem::path scratch = content::ProgramFolder() + "/collection_record.saves";
    std::filesystem::remove_all(scratch);
    Files::SetDataDirectory(scratch / "data");
    try {
        return Files::WriteWhole(argv[1], ToJson(ScanScenes())) ? 0 : 1;
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
