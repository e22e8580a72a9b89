#pragma once

#include "cat/controller/player_control.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/save/storage_load_and_save.h"
#include "support/stage.h"

namespace talvoro {

// A stage with the shipped rig on flat ground at height 0, in both worlds.
class Level : public Stage {
protected:
    // `objects` are the items of a YAML flow list, and must hold a checkpoint.
    void Open(const std::string& objects, const std::string& rig = "sceneNum: 9",
              const std::string& sceneName = "Test") {
        Load("{set: {chapter: wood}, children: [{use: level/rig, with: {" + rig + "}}, " +
                 "{use: level/worlds, children: [" +
                 "{use: level/block, at: [-50, 0], with: {width: 300}}]}, " + objects + "]}",
             sceneName);
    }

    static GameManager& Hub() { return GameManager::Instance(); }
    static PlayerControl& Cat() { return *Hub().Player; }
    static bool HasInput() { return Hub().input->inputAvailable; }

    // Stands the cat there, in the world that it is in, and lets the triggers notice.
    void PutCat(float x) {
        Cat().SetPosition({x, Hub().IsOutside ? 0.3f : -499.7f, 0});
        Step(3);
    }
};

}  // namespace talvoro
