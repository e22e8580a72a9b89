// How a scene file names another object.

#include <fmt/core.h>

#include "engine/core/words.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

// Follows "a/../b" down and up from `from`. Null stands for the top of the scene, above its roots.
Object* Follow(Object* from, const Scene& scene, std::string_view path) {
    if (path.empty()) return from;
    const auto [step, rest] = Cut(path, "/");
    if (step == ".") return Follow(from, scene, rest);
    // Above a root, ".." gives null, the top of the scene, so from root a the path "../b" reaches
    // root b. One more ".." finds nothing.
    if (step == "..") return from ? Follow(from->Parent().Get(), scene, rest) : nullptr;
    // Siblings may share a name, so a branch that fails further down is given up and the next one
    // tried: for "a/b" with two objects named a, the one that has a b is found.
    for (const Ref<Object>& child : from ? from->Children() : scene.Roots()) {
        if (child->name != step) continue;
        if (Object* found = Follow(child.Get(), scene, rest)) return found;
    }
    return nullptr;
}

// Breadth first through `queue` and all below it, leaving out the branch already `searched`.
Object* Search(std::vector<Object*> queue, const Object* searched, std::string_view path) {
    const auto [name, rest] = Cut(path, "/");
    // By index, since the insert below can move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->name == name) {
            if (Object* found = Follow(next, next->GetScene(), rest)) return found;
        }
        // Comes after the name test: the round before covered what is below this object, but not
        // the object itself.
        if (next == searched) continue;
        queue.insert(queue.end(), next->ChildList().begin(), next->ChildList().end());
    }
    return nullptr;
}

// Climbs from the owner so that the closest match wins: first all below it, then all below its
// parent, and so on, with the scene's roots last. The owner itself is first tested one round
// later.
Object* Nearest(Object& owner, std::string_view path) {
    const Object* searched = nullptr;
    for (Object* scope = &owner; scope; searched = scope, scope = scope->Parent().Get()) {
        const auto children = scope->ChildList();
        if (Object* found = Search({children.begin(), children.end()}, searched, path))
            return found;
    }
    std::vector<Object*> roots;
    for (const Ref<Object>& root : owner.GetScene().Roots()) roots.push_back(root.Get());
    return Search(std::move(roots), searched, path);
}

}  // namespace

Object& Reading::FindObject(const Node& reference) const {
    const std::string_view path = Cut(reference.Text(), ":").first;
    // Comes first, as each branch below uses the owner, and counts on Fail not returning.
    if (!owner) reference.Fail("a data file can't refer to an object");
    Object* found = nullptr;
    if (path.starts_with('/')) {
        found = Follow(nullptr, owner->GetScene(), path.substr(1));
    } else if (path.starts_with('.')) {
        found = Follow(owner, owner->GetScene(), path);
    } else {
        found = Nearest(*owner, path);
    }
    if (!found) reference.Fail(fmt::format("no object \"{}\" from {}", path, owner->Path()));
    return *found;
}

Entity& Reading::FindEntity(const Node& reference, bool (*fits)(Entity&)) const {
    Object& object = FindObject(reference);
    const std::string_view type = Cut(reference.Text(), ":").second;
    // Without a type the object itself is preferred to its components. With one, only components
    // count, and the first that fits is taken.
    if (type.empty() && fits(object)) return object;
    for (const auto& component : object.Components()) {
        const bool named = type.empty() || component->Type().description.IsA(type);
        if (named && fits(*component)) return *component;
    }
    reference.Fail(fmt::format("{} has no component that fits this field", object.Path()));
}

}  // namespace talvoro
