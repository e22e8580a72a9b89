#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace talvoro {

class Collider;
struct Contact;
template <class T>
class Schema;

// The hooks that are only called on components that override them.
enum class Hook { Step, Tick, Animate, LateTick, Overlay, Focus, Quit, Moved, Touch, Stay };

// The order of the engine's own components, which are ready before any of the game's.
inline constexpr int kEngineOrder = -1000;

// A piece of behaviour on an object. Overridden hooks must be public. A class with fields or
// actions declares `static void Describe(Schema<Itself>&)` and defines it in its .cpp.
class Component : public Entity {
public:
    // Creation hooks, starts and ticks run by this order, then by creation. Hide it to change it.
    static constexpr int kOrder = 0;

    Object& Owner() const { return *owner_; }
    const ComponentType& Type() const { return *type_; }
    bool Has(Hook hook) const { return (hooks_ >> static_cast<int>(hook) & 1) != 0; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }  // enabled, on an active object

    // Removes the component alone; `Owner().Destroy()` takes the whole object.
    void Remove();
    void RemoveNow();

    // What it can't work without: a scene that lacks it is a mistake in its content.
    template <class T>
    T& Needs(const Ref<T>& part, std::string_view what) const {
        if (!part) Lacks(what);
        return *part;
    }
    [[noreturn]] void Lacks(std::string_view what) const;

    // Shorthands for the owner.
    Vec3 Position() const { return owner_->Position(); }
    void SetPosition(Vec3 position) { owner_->SetPosition(position); }
    bool HasTag(std::string_view tag) const { return owner_->HasTag(tag); }
    template <class T>
    Ref<T> Get() const {
        return owner_->Get<T>();
    }

    // Runs the sequence up to its first wait, unless the object is inactive. It ends when the
    // object is deactivated or destroyed, though a step that is already running finishes.
    Task Run(Sequence sequence, std::string_view name = "");
    void StopSequence(std::string_view name);  // all of that name
    void StopSequences();

    // Delayed and repeating calls, in game time. They go on while the object is inactive.
    Task After(float seconds, std::function<void()> call);
    Task Every(float first, float period, std::function<void()> call);

    // Life. OnCreate runs when the object is first active, with every field and reference set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, before its first tick
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it was created

    // The frame, in order.
    virtual void OnStep() {}  // before each physics step
    virtual void OnTick() {}
    virtual void OnAnimate() {}  // with the tweens, animators, timelines and particles
    virtual void OnLateTick() {}
    virtual void OnOverlay() {}  // the immediate GUI

    // Triggers of the 3D family (volumes and bodies).
    virtual void OnBodyEnter(Collider& /*other*/) {}
    virtual void OnBodyStay(Collider& /*other*/) {}
    virtual void OnBodyLeave(Collider& /*other*/) {}
    // Triggers of the 2D family.
    virtual void OnShapeEnter(Collider& /*other*/) {}
    virtual void OnShapeStay(Collider& /*other*/) {}
    virtual void OnShapeLeave(Collider& /*other*/) {}
    // Solid contacts of either family.
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}

    // A renderer on the same object came into a camera's view, or left the last.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // The world pose changed since it was last read. Only take note here: change nothing.
    virtual void OnMoved() {}
    // A clip, tween or event wrote a described field.
    virtual void OnFieldChanged() {}

private:
    friend class Object;
    friend class Life;
    friend class Builder;

    Object* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t hooks_ = 0;
    std::uint32_t listed_ = 0;  // the hooks whose lists hold it
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

// Calls every enabled, created component of the object, whatever the calls do to it.
void Notify(Object& object, const std::function<void(Component&)>& call);

// Calls every running, started component that overrides a hook from Step to Quit, in order.
void ForEachRunning(Hook hook, const std::function<void(Component&)>& call);

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : components_) {
        if (dynamic_cast<T*>(component.get())) return Ref<T>::FromHandle(component->GetHandle());
    }
    return {};
}

template <class T>
Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->parent_) {
        if (Ref<T> found = object->Get<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Object::GetInChildren(Among among) const {
    T* found = nullptr;
    Visit(among, [&](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
    return all;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Among among) const {
    std::vector<Ref<T>> all;
    Visit(among, [&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
        return false;
    });
    return all;
}

template <class T>
Ref<T> Object::Add(const std::function<void(T&)>& setUp) {
    T& component = static_cast<T&>(Attach(TypeOf<T>()));
    if (setUp) setUp(component);
    Wake(component);
    return component;
}

}  // namespace talvoro
