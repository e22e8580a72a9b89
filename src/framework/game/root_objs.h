#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace talvoro {

// Puts the current scene aside while a comic lies on top of it, and brings it back.
class RootObjs {
public:
    static inline std::string comicScene;
    static inline std::string currentScene;

    // Notes the active scene's roots, and which of them are active.
    static void RefreshRootObjs();
    static void HiddenRootObjs();
    // Also unloads the comic and closes the top panel.
    static void RestoreRootObjs();

private:
    static inline std::vector<Ref<Object>> rootObjs;
    static inline std::vector<bool> objActive;
};

}  // namespace talvoro
