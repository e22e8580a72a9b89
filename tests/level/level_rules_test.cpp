#include "framework/game/change_scene.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "level/collectibles/collection_element_manager.h"
#include "support/level.h"

namespace talvoro {
namespace {

// What the code takes for granted of the shipped chapters and boxes.
class ShippedLevels : public Level {
protected:
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const char* name : SceneName::kByNumber) {
            if (SceneName::IsLevelOrBox(name) && SceneExists(name)) names.emplace_back(name);
        }
        return names;
    }
    static bool IsBox(const std::string& name) { return name.find("_Box") != std::string::npos; }
};

TEST_F(ShippedLevels, BoxesHaveThreeEmbersAndNeverOverwriteContinue) {
    for (const std::string& name : Names()) {
        if (!IsBox(name)) continue;
        LoadSceneNow(name);
        EXPECT_EQ(Hub().collectionElementManager->allItem.size(), 3) << name;
        for (const auto& point : Hub().checkPointControl->checkPoints()) {
            EXPECT_FALSE(point->isLoadPoint) << name;
        }
    }
}

TEST_F(ShippedLevels, EveryWayIntoAChapterEndsAtALoadPoint) {
    std::map<std::string, std::map<int, std::string>>
        ways;  // by chapter and checkpoint: from where
    for (const std::string& name : Names()) {
        LoadSceneNow(name);
        ways[name].emplace(0, "its start");
        for (const Ref<ChangeScene>& door : FindAll<ChangeScene>(Among::All)) {
            ways[SceneName::GetSceneName(door->sceneName)].emplace(door->saveID, name);
        }
    }
    for (const std::string& name : Names()) {
        if (IsBox(name)) continue;
        LoadSceneNow(name);
        const auto& points = Hub().checkPointControl->checkPoints();
        for (const auto& [index, from] : ways[name]) {
            EXPECT_TRUE(index >= 0 && index < std::ssize(points) && points[index]->isLoadPoint)
                << name << " checkpoint " << index << ", from " << from;
        }
    }
}

}  // namespace
}  // namespace talvoro
