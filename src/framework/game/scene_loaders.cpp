/*
 * Changes scenes in two stages, with the scene Loading in between. ChangeGameScene fills a bar
 * while Loading is fetched, and LoadingNewScene then fetches the real target. Both hold back
 * activation until their wait is over, so the new scene can't cut it short.
 */
#include "framework/game/scene_loaders.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "framework/game/scene_name.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {

void LoadingNewScene::Describe(Schema<LoadingNewScene>& schema) {
    schema.Field("leastTime", &LoadingNewScene::leastTime);
}

void LoadingNewScene::OnStart() {
    std::string name = StorageLoadAndSave::GetNextSceneName();
    if (!SceneExists(name)) {
        LogError("There is no scene " + name);
        // An unknown name leads to the main menu, so the player isn't stuck on the loading screen.
        name = SceneName::MainMenu;
    }
    Run(LoadScene(name));
}

Sequence LoadingNewScene::LoadScene(std::string name) {
    // Real time, so a stopped or slowed clock doesn't stretch the wait.
    const double soonest = Clock::RealNow() + leastTime;
    co_await EndOfFrame();
    op = LoadSceneInBackground(name);
    op->allowActivation = false;
    while (op->progress < 0.89f || Clock::RealNow() < soonest) co_await NextFrame();
    op->allowActivation = true;
}

void ChangeGameScene::Describe(Schema<ChangeGameScene>& schema) {
    schema.Field("_image", &ChangeGameScene::_image);
    schema.Field("read", &ChangeGameScene::read);
    schema.Action("Change", &ChangeGameScene::Change);
    schema.Action("SetImg", &ChangeGameScene::SetImg);
}

void ChangeGameScene::Change() {
    Run(Load());
}

void ChangeGameScene::SetImg(int value) {
    if (_image) _image->filled.x = static_cast<float>(value) / 100;
}

Sequence ChangeGameScene::Load() {
    if (read) read->SetActive(true);
    co_await Seconds(2);
    const std::shared_ptr<SceneLoad> load = LoadSceneInBackground(SceneName::Loading);
    load->allowActivation = false;
    for (int shown = 0; shown < 100;) {
        // Progress 0.45 aims at 45, and 0.9 already counts as 100. The bar gains at most one
        // percent a frame, so filling it takes at least 100 frames.
        const int target = load->progress >= 0.9f ? 100 : static_cast<int>(load->progress * 100);
        if (shown < target) SetImg(++shown);
        co_await NextFrame();
    }
    load->allowActivation = true;
}

}  // namespace talvoro
