/*
 * Keeps the ordered list of a level's checkpoints and the save record that refers to them by
 * index. Init has to run first: it loads the record and fills the list that SetPlayerSpawnPoint
 * chooses from. Later, a touched checkpoint goes through SetCurCheckPoint and then StoreSavePoint,
 * which share the hub's CurCheckPoint.
 */
#include "framework/game/check_point_control.h"

#include "framework/game/along_x.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {

Ref<CheckPoint> CheckPointControl::Init() {
    checkPointInfo = StorageLoadAndSave::LoadCheckPointData();
    _checkpoints = FindAllAlongX<CheckPoint>();
    int index = 0;
    for (const Ref<CheckPoint>& point : _checkpoints) point->PointIndex = index++;
    curCheckPoint = _checkpoints.empty() ? nullptr : _checkpoints.front();
    return curCheckPoint;
}

Ref<CheckPoint> CheckPointControl::SetPlayerSpawnPoint() {
    const std::string& scene = ActiveScene().Name();
    int id = 0;
    if (StorageLoadAndSave::GetNextSceneName() == scene) {
        id = StorageLoadAndSave::GetNextSaveID();
    } else if (checkPointInfo.currentSaveSceneName == scene) {
        id = checkPointInfo.currentSaveID;
    }
    // An index beyond this level's list falls back to the furthest stored one that fits. With 4
    // checkpoints and stored indices 1, 3 and 6, a saved 6 becomes 3.
    if (id >= std::ssize(_checkpoints)) id = FindMaxSaveIDBySceneName(scene);
    curCheckPoint = _checkpoints.empty() ? nullptr : _checkpoints[std::max(id, 0)];
    return curCheckPoint;
}

int CheckPointControl::FindMaxSaveIDBySceneName(const std::string& name) const {
    int furthest = 0;
    for (const SaveIDInfo& saved : checkPointInfo.saveIDData) {
        if (saved.sceneName == name && saved.saveID < std::ssize(_checkpoints)) {
            furthest = std::max(furthest, saved.saveID);
        }
    }
    return furthest;
}

// The old checkpoint is put out before the new one is lit, so passing the current one again still
// ends in FadeIn. cp must not be null.
void CheckPointControl::SetCurCheckPoint(Ref<CheckPoint> cp) {
    Ref<CheckPoint>& current = GameManager::Instance().CurCheckPoint;
    if (current) {
        current->IsActive = false;
        current->status = CheckPoint::FadeStatus::FadeOut;
    }
    current = curCheckPoint = cp;
    cp->status = CheckPoint::FadeStatus::FadeIn;
}

void CheckPointControl::StoreSavePoint() {
    curCheckPoint = GameManager::Instance().CurCheckPoint;
    if (!curCheckPoint || !curCheckPoint->isLoadPoint) return;

    const std::string& scene = ActiveScene().Name();
    const int id = curCheckPoint->PointIndex;
    SetCurrentSaveID(scene, id);
    StorageLoadAndSave::SetNextSaveID(scene, id);
    const auto isThis = [&](const SaveIDInfo& saved) {
        return saved.sceneName == scene && saved.saveID == id;
    };
    // Each pair of scene and index is listed once, however often the checkpoint is touched; the
    // current save still moves back to it.
    if (std::ranges::none_of(checkPointInfo.saveIDData, isThis)) {
        checkPointInfo.saveIDData.push_back({scene, id});
    }
    StorageLoadAndSave::SaveCheckPointData(checkPointInfo);
}

void CheckPointControl::SetCurrentSaveID(const std::string& sceneName, int saveID) {
    checkPointInfo.currentSaveSceneName = sceneName;
    checkPointInfo.currentSaveID = saveID;
}

void CheckPointControl::OnQuit() {
    StorageLoadAndSave::SetNextSaveID(SceneName::MainMenu, 0);
}

}  // namespace talvoro
