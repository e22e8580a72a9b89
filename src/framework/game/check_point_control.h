#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/save/save_records.h"

namespace talvoro {

class CheckPoint;

// Numbers a level's checkpoints along x, picks the one to start at, and stores progress.
class CheckPointControl : public Component {
public:
    Ref<CheckPoint> curCheckPoint;
    CheckpointInfo checkPointInfo;

    const std::vector<Ref<CheckPoint>>& checkPoints() const { return _checkpoints; }

    // Gives the first checkpoint, or nothing when the scene has none.
    Ref<CheckPoint> Init();
    // The one that the hand-off names, else the one that the save names, else the first.
    Ref<CheckPoint> SetPlayerSpawnPoint();

    void SetCurCheckPoint(Ref<CheckPoint> cp);
    // Saves the hub's current checkpoint if it is a load point.
    void StoreSavePoint();
    void SetCurrentSaveID(const std::string& sceneName, int saveID);
    // The furthest stored load point of that scene that this level has; 0 when there is none.
    int FindMaxSaveIDBySceneName(const std::string& name) const;

    void OnQuit() override;

private:
    std::vector<Ref<CheckPoint>> _checkpoints;
};

}  // namespace talvoro
