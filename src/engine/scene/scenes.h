#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

// A loaded scene. Across frames, hold its name and not the scene.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::vector<Ref<Object>> Roots() const { return {roots_.begin(), roots_.end()}; }
    double Age() const { return Clock::Now() - loadedAt_; }  // in game seconds

private:
    friend class Object;

    std::string name_;
    std::vector<Object*> roots_;
    double loadedAt_ = Clock::Now();
};

enum class LoadMode { Replace, OnTop };

// A scene on its way in.
struct SceneLoad {
    float progress = 0;  // stays at 0.9 while activation is held
    bool allowActivation = true;
    bool done = false;
};

// Scene NAME is content/scenes/NAME.yaml. A mistake in it, or a missing one, is a ContentError.
bool SceneExists(std::string_view name);

// The scene comes in at the start of the next frame. One loaded on top leaves the active scene
// as it was.
void LoadScene(std::string_view name, LoadMode mode = LoadMode::Replace);
// Reads it on another thread, over a fixed number of frames so that every run is the same.
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name,
                                                 LoadMode mode = LoadMode::Replace);
void UnloadScene(std::string_view name);  // at the start of the next frame

// At once; only from outside a frame (start-up, tools and tests).
void LoadSceneNow(std::string_view name);
void LoadSceneNow(std::string_view name, const Node& text, LoadMode mode = LoadMode::Replace);
void DestroyEverything();  // also what is kept across loads

Scene& ActiveScene();
Scene* FindScene(std::string_view name);
void SetActiveScene(Scene& scene);
// Called after every change of the active scene, for the rest of the run.
void WhenActiveSceneChanges(std::function<void()> listener);

// The roots of every loaded scene, then the objects kept across loads.
std::vector<Ref<Object>> AllRoots();

// These searches walk every active object: keep what they find.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

template <class T>
Ref<T> FindFirst(Among among = Among::Active) {
    for (const Ref<Object>& root : AllRoots()) {
        if (among == Among::Active && !root->IsActive()) continue;
        if (Ref<T> found = root->GetInChildren<T>(among)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Among among = Among::Active) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : AllRoots()) {
        if (among == Among::Active && !root->IsActive()) continue;
        const std::vector<Ref<T>> found = root->GetAllInChildren<T>(among);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace talvoro
