/*
 * Covers the current scene with black, loads a comic on top of it and later lifts the black again.
 * AddComicScene stores the name and starts OpenScene, which fades, loads, records both scene names
 * in RootObjs and waits in HideHost. Close ends that sequence and starts CloseScene, which fades
 * back and returns control.
 */
#include "story/media/add_scene_toggle_group.h"

#include "engine/device/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "framework/game/root_objs.h"
#include "framework/game/scene_name.h"
#include "story/media/comic_video_play.h"
#include "story/media/image_fade.h"

namespace talvoro {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void AddSceneToggleGroup::Describe(Schema<AddSceneToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("black", &AddSceneToggleGroup::black);
    schema.Field("AddSceneObj", &AddSceneToggleGroup::AddSceneObj);
    schema.Field("comic", &AddSceneToggleGroup::comic);
    schema.Action("AddComicScene", &AddSceneToggleGroup::AddComicScene);
    schema.Action("ChangeActiveScene", &AddSceneToggleGroup::ChangeActiveScene);
}

void AddSceneToggleGroup::OnEnable() {
    BaseToggleGroup::OnEnable();
    Display::ShowCursor(false);
}

void AddSceneToggleGroup::AddComicScene(std::string scene) {
    // Tests and sets the flag in one step, before `load` is touched, so a second request cannot
    // change the name that OpenScene reads after its fade.
    if (std::exchange(visiting, true)) return;
    load = std::move(scene);
    Run(OpenScene(kFadeSeconds), "OpenScene");
}

void AddSceneToggleGroup::ChangeActiveScene() {
    Run(HideHost());
}

void AddSceneToggleGroup::Close() {
    if (!IsEnable) return;
    BaseToggleGroup::Close();
    // An opening that still waits for its scene would otherwise go on to hide the host after the
    // curtain had closed.
    StopSequence("OpenScene");
    Run(CloseScene(kFadeSeconds));
}

Sequence AddSceneToggleGroup::OpenScene(float time) {
    co_await FadeImage(black, 0, 1, time);
    if (!SceneExists(load)) {
        Log("There is no comic scene \"" + load + "\".");
        Close();
        co_return;
    }
    LoadScene(load, LoadMode::OnTop);
    comic = load;
    RootObjs::comicScene = comic;
    RootObjs::currentScene = ActiveScene().Name();
    co_await HideHost();
}

Sequence AddSceneToggleGroup::HideHost() {
    // Hiding the host before the comic is found would leave nothing to show in its place.
    co_await Until([this] { return FindScene(comic) != nullptr; });
    RootObjs::RefreshRootObjs();
    RootObjs::HiddenRootObjs();
}

Sequence AddSceneToggleGroup::CloseScene(float time) {
    co_await FadeImage(black, 1, 0, time);
    visiting = false;
    if (ActiveScene().Name() == SceneName::MainMenu) Display::ShowCursor(true);
    if (play) play->RegainInput();
    if (AddSceneObj) AddSceneObj->SetActive(false);
}

}  // namespace talvoro
