/*
 * Offers the load points up to the furthest one reached and starts the game from the chosen one.
 * The points come from the scene or, failing that, from a shipped file, and item and point share
 * an index. OnEnable compares them with the saved checkpoints; SwitchConfirm writes the choice
 * back into that same record before leaving.
 */
#include "menus/main/load_toggle_group.h"

#include <fmt/core.h>

#include "engine/core/content.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {

// [scene, checkpoint]; an empty list stands for a point that no level has.
template <>
struct Codec<SaveIDInfo> {
    static void Read(const Node& node, SaveIDInfo& value, const Reading& = {}) {
        const auto parts = node.Items();
        // Any other number of parts leaves the value untouched.
        if (parts.size() == 2) value = {parts[0].Text(), parts[1].Integer()};
    }
};

namespace {

constexpr char kLoadPoints[] = "LoadPoints.yaml";  // by tools/collection_record.cpp

std::vector<SaveIDInfo> ShippedLoadPoints() {
    std::vector<SaveIDInfo> points;
    if (!content::Exists(kLoadPoints)) return points;
    const Node file = content::ReadYaml(kLoadPoints);
    // The entry is added before it is read, so an empty point still takes its place and later
    // points keep their index.
    for (const Node& point : file.Items()) Codec<SaveIDInfo>::Read(point, points.emplace_back());
    return points;
}

}  // namespace

void LoadToggleGroup::Describe(Schema<LoadToggleGroup>& schema) {
    schema.Extends<PlaceList>();
    schema.Field("loadMenuObj", &LoadToggleGroup::loadMenuObj);
    schema.Field("saveIDData", &LoadToggleGroup::saveIDData);
}

void LoadToggleGroup::OnEnable() {
    PlaceList::OnEnable();
    if (saveIDData.empty()) saveIDData = ShippedLoadPoints();
    info = StorageLoadAndSave::LoadCollectionData();
    checkpiontInfo = StorageLoadAndSave::LoadCheckPointData();
    const int furthest = FurthestReached();
    for (int i = 0; i < ItemCount(); ++i) {
        // furthest is below the size of saveIDData, so the first test also keeps the index in
        // range when there are more items than points.
        Offer(i, i <= furthest && !saveIDData[i].sceneName.empty());
    }
    ChangeStatus();
}

int LoadToggleGroup::FurthestReached() const {
    // Searching from the end finds the furthest match: with points 0 and 2 reached, the result is
    // 2, and point 1 is offered too. Scene and ID must both agree.
    for (int i = static_cast<int>(saveIDData.size()) - 1; i >= 0; --i) {
        const auto same = [&point = saveIDData[i]](const SaveIDInfo& reached) {
            return reached.saveID == point.saveID && reached.sceneName == point.sceneName;
        };
        if (std::ranges::any_of(checkpiontInfo.saveIDData, same)) return i;
    }
    return -1;
}

// Item 0 is tab 1, and its stretch ends at tab 2.
std::string LoadToggleGroup::FigureFor(int index) {
    const SettleAccountsResult counts = StorageLoadAndSave::GetItemNumBySettleAccountType(
        info, eSettleAccountsType::LoadPoint, index + 2, true, false, true);
    return fmt::format("{} / {}", counts.alreadyNum, counts.allNum);
}

void LoadToggleGroup::SwitchConfirm(int index) {
    PlaceList::SwitchConfirm(index);
    if (index < 0 || index >= std::ssize(saveIDData)) return;
    const SaveIDInfo& point = saveIDData[index];
    // The main menu's Continue reads these two fields, so it will start from this point as well.
    checkpiontInfo.currentSaveID = point.saveID;
    checkpiontInfo.currentSaveSceneName = point.sceneName;
    StorageLoadAndSave::SaveCheckPointData(checkpiontInfo);
    Clock::SetScale(1);
    GameManager::lastBoxID = 0;
    LeaveFor(point.sceneName, point.saveID);
}

}  // namespace talvoro
