/*
 * Carries components through creation, enabling, starting, disabling and destruction, and keeps a
 * list per hook from which the phases of a frame run. A change of flags goes through Refresh,
 * which creates and enables components and enlists them; RunPhase then starts those that wait
 * before it calls its hook. Destruction disables and tells components first, then unlinks them and
 * hands their memory to the graveyard, which DestroyPending empties. The raw pointers held while
 * hooks run rely on that delay.
 */
#include "engine/scene/life.h"

#include "engine/scene/description.h"
#include "engine/scene/scheduler.h"

namespace talvoro {
namespace {

// Hooks numbered after Quit have no list, so ForEach must not be given one.
constexpr int kListedHooks = static_cast<int>(Hook::Quit) + 1;

// The components that override one hook. Newcomers wait, so the list holds still while walked.
struct HookList {
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> newcomers;
    // Counts nested walks of this list; members may be changed only at zero.
    int walkers = 0;
    bool hasGaps = false;
};

struct Doomed {
    Ref<Entity> entity;
    double due;
};

HookList hookLists[kListedHooks];
std::vector<Ref<Component>> unstarted;
std::vector<Doomed> doomed;
// The destroyed, kept to the end of the frame. Never freed itself, like the living.
auto& graveyard = *new std::vector<std::unique_ptr<Entity>>;

std::vector<Component*> TakeLiving(std::vector<Ref<Component>>& components) {
    std::vector<Component*> living;
    for (const Ref<Component>& component : components) {
        // Raw pointers will do from here on: a component destroyed by an earlier one's hook keeps
        // its memory until the graveyard is emptied.
        if (component) living.push_back(component.Get());
    }
    components.clear();
    return living;
}

}  // namespace

bool Life::RunsBefore(const Component* a, const Component* b) {
    // The serial settles ties within one order value: what was attached first runs first.
    return std::pair(a->type_->order, a->serial_) < std::pair(b->type_->order, b->serial_);
}

void Life::RunPhase(Hook hook, void (Component::*call)()) {
    RunStarts();
    ForEach(hook, [call](Component& component) { (component.*call)(); });
}

void Life::RunStarts() {
    // OnStart may enable further components, which join the emptied list and are started in
    // another round.
    while (!unstarted.empty()) {
        std::vector<Component*> batch = TakeLiving(unstarted);
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // One that was disabled meanwhile is queued again by Enlist when it is next enabled.
            // One that was disabled and enabled again is queued twice, and started_ drops the
            // second entry.
            if (!component->running_ || component->started_) continue;
            component->started_ = true;
            component->OnStart();
        }
    }
}

void Life::ForEach(Hook hook, const std::function<void(Component&)>& call) {
    HookList& list = hookLists[static_cast<int>(hook)];
    // Only the outermost walk tidies the list. A nested one would move the members under the loop
    // that called it.
    if (list.walkers == 0 && (list.hasGaps || !list.newcomers.empty())) {
        list.members.insert(list.members.end(), list.newcomers.begin(), list.newcomers.end());
        list.newcomers.clear();
        list.hasGaps = false;
        std::erase_if(list.members, [hook](const Ref<Component>& member) {
            // Clearing the bit lets Enlist add the component again later. One re-enabled before
            // this tidying still has its bit and its place, so it is not listed twice.
            if (member && !member->running_) member->listed_ &= ~(1u << static_cast<int>(hook));
            return !member || !member->running_;
        });
        std::ranges::sort(list.members, RunsBefore, &Ref<Component>::Get);
    }
    ++list.walkers;
    for (const Ref<Component>& member : list.members) {
        Component* component = member.Get();
        if (!component || !component->running_) {
            list.hasGaps = true;
        } else if (component->started_) {
            // A component enabled during this phase but not yet started is passed over until
            // RunStarts has reached it.
            call(*component);
        }
    }
    --list.walkers;
}

void Life::Notify(Object& object, const std::function<void(Component&)>& call) {
    // A snapshot, on a stack that nested calls share so that none allocates.
    static std::vector<Component*> stack;
    // Each call uses the part of the stack from here up and cuts it back at the end, so a nested
    // call leaves the outer part as it was.
    const std::size_t first = stack.size();
    for (const auto& component : object.components_) stack.push_back(component.get());
    // Indices, not iterators, because a nested call may make the stack reallocate. The end is read
    // once, before any callback.
    for (std::size_t i = first, end = stack.size(); i < end; ++i) {
        Component& component = *stack[i];
        // Checked just before each call, since an earlier callback may have disabled or destroyed
        // this one. Components of an inactive object are told too, once they have been created.
        if (component.created_ && component.enabled_ && !component.dying_) call(component);
    }
    stack.resize(first);
}

void Life::UpdateActive(Object& object, std::vector<Component*>& changed) {
    const bool active =
        object.selfActive_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
    // Children depend on this object only through active_, so when it stays the same the walk need
    // not go deeper.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) changed.push_back(component.get());
    for (Object* child : object.children_) UpdateActive(*child, changed);
}

void Life::Refresh(std::span<Object* const> roots) {
    std::vector<Component*> changed;
    // Flags are settled in all the trees before the first hook runs, so hooks see the final state,
    // and one sort orders components across all roots.
    for (Object* root : roots) UpdateActive(*root, changed);
    if (changed.empty()) return;
    EndInactiveSequences();
    std::ranges::sort(changed, RunsBefore);
    for (Component* component : changed) Refresh(*component);
}

void Life::Refresh(Component& component) {
    // Creation needs an active owner but not an enabled component. The flag goes up before the
    // hook, so that a Refresh from within OnCreate doesn't create it again.
    if (component.owner_->active_ && !component.created_ && !component.dying_) {
        component.created_ = true;
        component.OnCreate();
    }
    // Worked out after OnCreate, which may have changed the flags. If a nested Refresh has already
    // switched it, the next line finds nothing left to do.
    const bool running = component.owner_->active_ && component.enabled_ && !component.dying_;
    if (running == component.running_) return;
    component.running_ = running;
    if (running) {
        Enlist(component);
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Life::Enlist(Component& component) {
    if (!component.started_) unstarted.emplace_back(component);
    for (int hook = 0; hook < kListedHooks; ++hook) {
        const std::uint32_t bit = 1u << hook;
        // Passes just the hooks that are overridden and not yet listed: with hooks_ 101 and
        // listed_ 001 in binary, only bit 2 gets through.
        if ((component.hooks_ & ~component.listed_ & bit) == 0) continue;
        component.listed_ |= bit;
        hookLists[hook].newcomers.emplace_back(component);
    }
}

void Life::DestroyLater(Entity& entity, float delay) {
    doomed.push_back({entity, Clock::Now() + delay});
}

void Life::Finish(Component& component) {
    if (component.dying_) return;
    // Set before Refresh, which therefore runs OnDisable and creates nothing; it also turns away a
    // second Finish from within those hooks.
    component.dying_ = true;
    Refresh(component);
    // A component that never saw OnCreate gets no OnDestroy either.
    if (component.created_) component.OnDestroy();
}

// By index, since a hook may add or take away; whatever is skipped for that, `Bury` catches.
void Life::Finish(Object& object) {
    object.dying_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Finish(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) Finish(*object.children_[i]);
}

void Life::Bury(Object& object) {
    object.dying_ = true;
    // Catches components that were added or shifted during the first pass; the finished ones
    // return at once.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Finish(*object.components_[i]);
    while (!object.children_.empty()) Bury(*object.children_.back());
    // A hook run above may have led to this object being buried already, and it must not enter the
    // graveyard twice.
    if (!object.IsAlive()) return;
    // From here on every Ref to them tests false, though the memory remains.
    for (const auto& component : object.components_) component->Retire();
    object.Unlink();
    object.Retire();
    graveyard.emplace_back(&object);
}

void Life::Destroy(std::span<Object* const> roots) {
    // All roots are marked first, so the single Refresh disables every tree before any OnDestroy
    // runs.
    for (Object* root : roots) root->dying_ = true;
    // Until they are finished, a hook can still rescue a child by giving it another parent.
    Refresh(roots);
    for (Object* root : roots) Finish(*root);
    for (Object* root : roots) Bury(*root);
}

void Life::Destroy(Component& component) {
    Finish(component);
    if (!component.IsAlive()) return;
    component.Retire();
    auto& siblings = component.owner_->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out before the empty place is erased, since the component may be the one
    // whose hook is running.
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Life::DestroyPending() {
    // By index, because hooks may add to the list; what they add with no delay is destroyed in
    // this same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since a growing list would leave a reference dangling.
        const auto [entity, due] = doomed[i];
        // The small margin absorbs rounding: something due at 2.000005 already goes at 2.0.
        if (Clock::Now() < due - 1e-5) continue;
        if (const Ref<Object> object = entity.As<Object>()) object->DestroyNow();
        if (const Ref<Component> component = entity.As<Component>()) Destroy(*component);
    }
    // Also drops entries whose target was destroyed some other way before its time.
    std::erase_if(doomed, [](const Doomed& each) { return !each.entity; });
    graveyard.clear();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before creation the flag is enough: the Refresh that creates the component reads it.
    if (created_) Life::Refresh(*this);
}

void Component::Remove() {
    Life::DestroyLater(*this, 0);
}
void Component::RemoveNow() {
    Life::Destroy(*this);
}

void Component::Lacks(std::string_view what) const {
    owner_->Fail(Type().Name() + " needs " + std::string(what));
}

void Notify(Object& object, const std::function<void(Component&)>& call) {
    Life::Notify(object, call);
}

void ForEachRunning(Hook hook, const std::function<void(Component&)>& call) {
    Life::ForEach(hook, call);
}

}  // namespace talvoro
