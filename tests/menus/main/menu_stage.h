#pragma once

#include "engine/core/content.h"
#include "engine/scene/description.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/base_toggle_group.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_input_manager.h"
#include "support/ui_stage.h"

namespace talvoro {

// The shipped menus, with a tiny first chapter of the tests' own behind them.
class MenuStage : public UiStage {
protected:
    MenuStage() {
        content::AddRoot(content::ProgramFolder() + "/test_content/menus/main/chapter", "chapter");
    }

    void OpenMenu() {
        LoadSceneNow("MainMenu");
        PassTitle();
    }
    void PassTitle() {
        Step(2);
        Press(Control::Confirm);
        Play(1.1f);
    }
    // Taps each in turn, and lets it act.
    void Choose(std::initializer_list<const char*> references) {
        for (const char* reference : references) {
            Tap(reference);
            Play(0.2f);
        }
    }
    void Keys(std::initializer_list<Control> controls) {
        for (const Control control : controls) {
            Press(control);
            Play(0.25f);
        }
    }
    void Reach(const std::string& scene) {
        PlayUntil([&] { return ActiveScene().Name() == scene; });
    }

    static std::string TopPanel() {
        const Ref<Component> top = UIInputManager::Instance().Peek().As<Component>();
        return top ? top->Type().Name() : "";
    }
    // A sign for each item of the top panel: selected, open or locked.
    static std::string Items() {
        std::string signs;
        for (const auto& item : UIInputManager::Instance().Peek().As<BaseToggleGroup>()->list) {
            signs += !item->interactable ? '-' : item->IsOn() ? '*' : 'o';
        }
        return signs;
    }
    static void SaveReached(std::vector<SaveIDInfo> points) {
        StorageLoadAndSave::SaveCheckPointData(
            {points.back().saveID, points.back().sceneName, points});
    }
};

}  // namespace talvoro
