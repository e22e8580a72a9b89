/*
 * Brings scenes in and out and searches what is loaded. Loads and unloads asked for during play
 * only queue up; AdvanceSceneLoads carries them out, all unloads first and then at most one load.
 * BringIn makes the actual change, for queued loads and LoadSceneNow alike. The kept scene stands
 * outside the loaded list, so replacing a scene passes it over, while AllRoots and the searches
 * include it.
 */
#include "engine/scene/scenes.h"

#include <list>

#include "engine/core/content.h"
#include "engine/device/files.h"
#include "engine/scene/asset.h"
#include "engine/scene/background_read.h"
#include "engine/scene/builder.h"
#include "engine/scene/life.h"

namespace talvoro {
namespace {

constexpr int kBackgroundFrames = 12;
// Half read shows as 0.45; the last tenth is given only once the scene is built.
constexpr float kHeldProgress = 0.9f;

struct Request {
    std::string name;
    LoadMode mode;
    BackgroundRead read;
    // Shared with the caller, who can hold the load back through allowActivation. If the request
    // is dropped before its turn, done stays false.
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

// Never freed: objects are destroyed by `DestroyEverything` or not at all.
auto& loaded = *new std::list<Scene>;
// Null until it is set or asked for, and again once its scene is unloaded. It points into a list,
// whose elements stay put as others come and go.
Scene* active = nullptr;
std::vector<std::string> unloads;
std::vector<std::function<void()>> listeners;

// Made on first use, so that at exit its threads are joined before what they read is freed.
std::list<Request>& Requests() {
    static std::list<Request> requests;
    return requests;
}

std::string PathOf(std::string_view name) {
    return "scenes/" + std::string(name) + ".yaml";
}

std::shared_ptr<SceneLoad> Ask(std::string_view name, LoadMode mode, int frames) {
    // Takes the path by value: the name is only a view, and the read may outlast it.
    const auto read = [path = PathOf(name)] { return ReadBlueprint(content::ReadYaml(path)); };
    Requests().push_back({std::string(name), mode, BackgroundRead(read, frames)});
    return Requests().back().status;
}

// Empties the scenes that `leaves` picks. Hooks may make new objects as they go; those go too.
void Empty(const std::function<bool(const Scene&)>& leaves) {
    while (true) {
        std::vector<Object*> roots;
        for (const Ref<Object>& root : AllRoots()) {
            if (leaves(root->GetScene())) roots.push_back(root.Get());
        }
        if (roots.empty()) break;
        Life::Destroy(roots);
    }
    Life::DestroyPending();
}

void Unload(const std::function<bool(const Scene&)>& leaves) {
    Empty(leaves);
    // Done before the removal, which would leave the pointer dangling. The objects went earlier
    // still, while their scene existed.
    if (active && leaves(*active)) active = nullptr;
    loaded.remove_if(leaves);
}

bool IsOrdinary(const Scene& scene) {
    return &scene != &KeptScene();
}

void BringIn(std::string_view name, const Blueprint& blueprint, LoadMode mode) {
    if (mode == LoadMode::Replace) {
        Unload(IsOrdinary);
        // Saves are read from memory, and quitting waits for the disk: a load needn't. What the
        // disk refused is tried again.
        Files::WriteRefusedAgain();
        Clock::SetScale(1);  // a pause ends with its scene
    }
    Scene& scene = loaded.emplace_back(std::string(name));
    // Set before the build, so that whatever asks for the active scene during it gets the new one.
    // Listeners therefore run before the blueprint's objects exist.
    if (mode == LoadMode::Replace) SetActiveScene(scene);
    Builder::BuildScene(blueprint, scene);
    DropUnusedAssets();
    if (mode == LoadMode::Replace) content::ForgetParsed();
}

void Collect(Object& object, const std::function<bool(const Object&)>& wanted,
             std::vector<Ref<Object>>& found) {
    // An inactive object hides its whole branch.
    if (!object.IsActive()) return;
    if (wanted(object)) found.emplace_back(object);
    for (Object* child : object.ChildList()) Collect(*child, wanted, found);
}

std::vector<Ref<Object>> Collect(const std::function<bool(const Object&)>& wanted) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : AllRoots()) Collect(*root, wanted, found);
    return found;
}

// Null when nothing matched, otherwise the first in AllRoots order, a parent before its children.
Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

bool SceneExists(std::string_view name) {
    return content::Exists(PathOf(name));
}

void LoadScene(std::string_view name, LoadMode mode) {
    // Goes through the same queue as a background load, but the status is let go, so no caller can
    // hold it back.
    Ask(name, mode, 0);
}

std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name, LoadMode mode) {
    return Ask(name, mode, kBackgroundFrames);
}

void UnloadScene(std::string_view name) {
    unloads.emplace_back(name);
}

void LoadSceneNow(std::string_view name) {
    LoadSceneNow(name, content::ReadYaml(PathOf(name)));
}

void LoadSceneNow(std::string_view name, const Node& text, LoadMode mode) {
    if (mode == LoadMode::Replace) Requests().clear();
    BringIn(name, *ReadBlueprint(text), mode);
}

void AdvanceSceneLoads() {
    // Takes the list out first, so that a name added by a hook while scenes unload waits for the
    // next call.
    for (const std::string& name : std::exchange(unloads, {})) {
        Unload([&name](const Scene& scene) { return IsOrdinary(scene) && scene.Name() == name; });
    }
    std::list<Request>& requests = Requests();
    for (Request& request : requests) {
        request.status->progress = kHeldProgress * request.read.Progress();
    }
    // A held or unfinished request doesn't block those behind it.
    const auto due = std::ranges::find_if(requests, [](const Request& request) {
        return request.status->allowActivation && request.read.Progress() >= 1;
    });
    if (due == requests.end()) return;
    // Moved out and erased before BringIn, whose hooks may change the list. Requests they make
    // come after the clear and stay for a later call.
    const Request request = std::move(*due);
    requests.erase(due);
    // Whatever else the old scene asked for goes with it.
    if (request.mode == LoadMode::Replace) requests.clear();
    BringIn(request.name, *request.read.Get(), request.mode);
    *request.status = {.progress = 1, .done = true};
}

void DestroyEverything() {
    Requests().clear();
    Unload([](const Scene&) { return true; });
    DropUnusedAssets();
}

Scene& KeptScene() {
    static Scene& kept = *new Scene("");
    return kept;
}

Scene& ActiveScene() {
    // Falls back on the scene loaded longest ago, or makes an empty one, without telling the
    // listeners.
    if (!active) active = loaded.empty() ? &loaded.emplace_back("") : &loaded.front();
    return *active;
}

Scene* FindScene(std::string_view name) {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : &*found;
}

void SetActiveScene(Scene& scene) {
    if (std::exchange(active, &scene) == &scene) return;
    // Goes through a copy, since a listener may add another; that one first hears of the next
    // change.
    for (const auto& listener : std::vector(listeners)) listener();
}

void WhenActiveSceneChanges(std::function<void()> listener) {
    listeners.push_back(std::move(listener));
}

std::vector<Ref<Object>> AllRoots() {
    std::vector<Ref<Object>> all;
    const auto add = [&all](const Scene& scene) {
        const std::vector<Ref<Object>> roots = scene.Roots();
        all.insert(all.end(), roots.begin(), roots.end());
    };
    std::ranges::for_each(loaded, add);
    add(KeptScene());
    return all;
}

Ref<Object> FindObject(std::string_view name) {
    return FirstOf(Collect([name](const Object& object) { return object.name == name; }));
}

Ref<Object> FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    return Collect([tag](const Object& object) { return object.HasTag(tag); });
}

}  // namespace talvoro
