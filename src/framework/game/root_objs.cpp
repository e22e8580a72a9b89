#include "framework/game/root_objs.h"

#include "engine/scene/scenes.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {

void RootObjs::RefreshRootObjs() {
    rootObjs = ActiveScene().Roots();
    objActive.clear();
    for (const Ref<Object>& root : rootObjs) objActive.push_back(root->IsActive());
}

void RootObjs::HiddenRootObjs() {
    // Suspended, so that a fade or a timer that is under way goes on afterwards.
    for (const Ref<Object>& root : rootObjs) {
        if (root) root->Suspend();
    }
}

void RootObjs::RestoreRootObjs() {
    UnloadScene(comicScene);
    for (size_t i = 0; i < rootObjs.size(); ++i) {
        if (rootObjs[i]) rootObjs[i]->SetActive(objActive[i]);
    }
    UIInputManager::Instance().ClosePeekUI();
}

}  // namespace talvoro
