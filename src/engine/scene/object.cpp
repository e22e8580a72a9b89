/*
 * Keeps the tree of objects: linking, searching, activation, sending actions and requests for
 * destruction. A parent, or the scene for a root, lists its children by raw pointer, and Link and
 * Unlink keep both directions and the scene in step. Whatever can change whether an object is
 * active ends in a Refresh by Life, which runs the hooks at once, so the tree has to be consistent
 * before that call. Objects are freed by way of Life, not by their parents.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/core/words.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/description.h"
#include "engine/scene/life.h"
#include "engine/scene/scheduler.h"

namespace talvoro {
namespace {

int liveCount = 0;
// Numbers components in order of attachment, across all objects; Life breaks ties by it.
std::uint64_t lastSerial = 0;

void Refresh(Object* object) {
    Life::Refresh({&object, 1});
}

}  // namespace

Object::Object() {
    ++liveCount;
}
Object::~Object() {
    --liveCount;
}
int Object::LiveCount() {
    return liveCount;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object;  // owned by its scene's tree until `Life` buries it
    object->name = std::move(name);
    object->Link(parent.Get(), ActiveScene());
    // active_ starts out false, so this is what switches the new object on, if its parent is
    // active.
    Refresh(object);
    return object;
}

// The object must be in no list beforehand, so call Unlink first when it has a place. With a
// parent, the parent's scene is used and `scene` is ignored.
void Object::Link(Object* parent, Scene& scene) {
    parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(this);
    Scene* home = parent ? parent->scene_ : &scene;
    const auto moveHouse = [home](const auto& self, Object& object) -> void {
        object.scene_ = home;
        for (Object* child : object.children_) self(self, *child);
    };
    // A whole tree shares one scene, so the walk is needed only when that changes.
    if (scene_ != home) moveHouse(moveHouse, *this);
}

void Object::Unlink() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    // From the back, which is where a tree is taken apart.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    // The last test prevents a loop in the tree; it covers the object itself as well as everything
    // below it.
    if (dying_ || parent.Get() == parent_ || (parent && parent->IsWithin(*this))) return;
    // Read while the old parent is still linked, because all three are worked out through it.
    const Vec3 position = Position();
    const Vec3 angles = Angles();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent.Get(), *scene_);
    // The cached matrix still holds the old parent's part, even if the local numbers end up the
    // same.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent_ ? parent_->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 3 becomes a local 2. Where the parent's scale
            // is 0 no value would do, and the local one stays.
            if (above[axis] != 0) scale_[axis] = scale[axis] / above[axis];
        }
        SetAngles(angles);
        SetPosition(position);
    }
    // The new parent may differ in being active.
    Refresh(this);
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    // Removed first, so the index counts places among the others: moving A to 2 in A, B, C gives
    // B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                    this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Ref<Object> Object::Child(std::string_view path) const {
    const auto [first, rest] = Cut(path, "/");
    for (Object* child : children_) {
        if (child->name != first) continue;
        // Siblings may share a name, so when the rest of the path fails under one, the next is
        // tried.
        if (const Ref<Object> found = rest.empty() ? child : child->Child(rest)) return found;
    }
    return {};
}

Ref<Object> Object::Descendant(std::string_view wanted) const {
    std::vector<Object*> queue = children_;
    // Breadth first: children join the end of the queue while it is walked, which is why the loop
    // goes by index. The object itself isn't considered.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->name == wanted) return next;
        queue.insert(queue.end(), next->children_.begin(), next->children_.end());
    }
    return {};
}

std::vector<Ref<Object>> Object::Children() const {
    return {children_.begin(), children_.end()};
}

std::string Object::Path() const {
    return (parent_ ? parent_->Path() : "") + "/" + name;
}

void Object::Fail(std::string_view cause) const {
    const std::string said = fmt::format("{}: {}", Path(), cause);
    // An object that code made is told by the nearest one above it that a file describes.
    for (const Object* object = this; object; object = object->parent_) {
        if (object->blueprint_ && *object->blueprint_->source.file != '\0')
            object->blueprint_->source.Fail(said);
    }
    throw ContentError(fmt::format("the scene {}: {}", scene_->Name(), said));
}

void Object::SetActive(bool active) {
    // A suspended object already has selfActive_ false, so a real deactivation would return below
    // without a Refresh; its held sequences are ended here instead.
    if (std::exchange(suspended_, false) && !active) EndInactiveSequences();
    if (active == selfActive_) return;
    selfActive_ = active;
    Refresh(this);
}

void Object::Suspend() {
    if (!selfActive_) return;
    // Set before Refresh, so that the flag is up when hooks and EndInactiveSequences run.
    suspended_ = true;
    selfActive_ = false;
    Refresh(this);
}

bool Object::IsSuspended() const {
    if (active_) return false;
    // Looks upward only through objects that are active in themselves. One that was switched off
    // separately is not suspended, even below a suspended parent.
    return suspended_ || (selfActive_ && parent_ && parent_->IsSuspended());
}

std::span<const std::unique_ptr<Component>> Object::Components() const {
    return components_;
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.owner_ = this;
    component.type_ = &type;
    component.hooks_ = type.hooks;
    // Nothing runs yet. Hooks wait for Wake or a Refresh, which leaves time to fill in the
    // component.
    component.serial_ = ++lastSerial;
    return component;
}

void Object::Wake(Component& component) {
    Life::Refresh(component);
}

bool Object::Visit(Among among, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components_) {
        if (visit(*component)) return true;
    }
    return std::ranges::any_of(children_, [&](const Object* child) {
        // The starting object's own flag is not tested, so a search begun at an inactive object
        // still looks at its components.
        return (among == Among::All || child->selfActive_) && child->Visit(among, visit);
    });
}

bool Object::Send(std::string_view action) {
    return Send(action, Node());
}

bool Object::Send(std::string_view action, const Node& argument) {
    bool heard = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        // The list is a snapshot, and an action called earlier in the loop may have destroyed this
        // one.
        if (!component) continue;
        const ComponentType& type = component->Type();
        if (const ActionInfo* info = type.description.FindAction(action)) {
            info->call(type.record(*component), argument, {this});
            heard = true;
        }
    }
    return heard;
}

void Object::Destroy(float delay) {
    Life::DestroyLater(*this, delay);
}

void Object::DestroyNow() {
    Object* self = this;
    // Lets a component's hook call this during destruction without starting it over.
    if (!dying_) Life::Destroy({&self, 1});
}

void Object::KeepAcrossLoads() {
    if (dying_) return;
    // Leaves the parent first, which keeps the world pose; only then does the root move from its
    // scene's list to the kept one.
    SetParent({});
    Unlink();
    Link(nullptr, KeptScene());
}

}  // namespace talvoro
