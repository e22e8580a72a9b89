#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace talvoro {

class Component;
class Node;
class Scene;
struct Blueprint;
struct ComponentType;

template <class T>
const ComponentType& TypeOf();  // in component_type.h

// Whether a search also looks at inactive objects.
enum class Among { Active, All };

// A thing in a scene: a name, a pose, children, and the components that give it behaviour.
class Object final : public Entity {
public:
    // A new empty object under `parent`, or at the root of the active scene.
    static Ref<Object> Create(std::string name = "", Ref<Object> parent = {});
    static int LiveCount();
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";
    Layer layer;

    bool HasTag(std::string_view other) const { return tag == other; }

    // The pose, in the world.
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    void SetPosition(Vec3 position);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    Vec3 Angles() const;  // each from 0 to below 360; applied about z, then x, then y
    void SetAngles(Vec3 degrees);
    float Angle() const { return Angles().z; }
    void SetAngle(float degrees);  // about z; the other two stay
    void Rotate(Vec3 degrees);     // about its own axes
    Vec3 WorldScale() const;
    Vec3 Right() const;  // its own axes, by rotation alone
    Vec3 Up() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& Matrix() const {
        if (moved_) UpdateMatrix();
        return matrix_;
    }

    // The pose, relative to the parent.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalAngles() const;                         // each from 0 to below 360
    Vec3 UnwrappedAngles() const { return angles_; }  // as they were set, for clips and tweens
    void SetLocalAngles(Vec3 degrees);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);

    // The tree. Reparenting keeps the world pose unless told to keep the local one.
    enum class Keep { WorldPose, LocalPose };
    Ref<Object> Parent() const { return parent_; }
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);
    bool IsWithin(const Object& ancestor) const;  // itself included
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> ChildAt(int index) const;                 // empty when out of range
    Ref<Object> Child(std::string_view path) const;       // "body/model"; inactive ones too
    Ref<Object> Descendant(std::string_view name) const;  // at any depth, nearest first
    std::vector<Ref<Object>> Children() const;            // a snapshot, safe to act on
    std::span<Object* const> ChildList() const { return children_; }  // only for looking
    Scene& GetScene() const { return *scene_; }
    std::string Path() const;
    // A mistake in the content that it came from: stops the load, naming that file, the line and
    // it.
    [[noreturn]] void Fail(std::string_view cause) const;

    // Activation runs its hooks at once. Deactivating ends the sequences of all below.
    bool IsActive() const { return active_; }  // itself and all above it
    bool IsSelfActive() const { return selfActive_; }
    void SetActive(bool active);
    // Deactivates, but sequences and delayed calls below it hold until it is activated again.
    void Suspend();
    bool IsSuspended() const;

    // Components. T may be a base class or an interface. These are defined in "component.h".
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;  // itself included
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) const;  // itself included, depth first
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const;
    std::span<const std::unique_ptr<Component>> Components() const;  // only for looking

    // Adds a component and runs its hooks; `setUp` sees it first. Needs "schema.h".
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {});

    // Calls the described action of that name on every component that has it; false if none has.
    bool Send(std::string_view action);
    bool Send(std::string_view action, const Node& argument);

    // At the end of the frame, or of the one in which the delay runs out.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Moves it to the root and out of its scene, so that it outlives scene loads.
    void KeepAcrossLoads();

private:
    friend class Component;
    friend class Life;
    friend class Builder;

    Object();
    void UpdateMatrix() const;
    void MarkMoved();
    void Link(Object* parent, Scene& scene);
    void Unlink();
    Component& Attach(const ComponentType& type);
    static void Wake(Component& component);
    // Stops, and gives true, when `visit` does.
    bool Visit(Among among, const std::function<bool(Component&)>& visit) const;

    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Blueprint> blueprint_;  // how it was written, if it was
    Vec3 position_{};
    Vec3 angles_{};
    Vec3 scale_{1};
    mutable Mat4 matrix_{1};
    mutable bool moved_ = true;
    bool selfActive_ = true;
    bool active_ = false;
    bool suspended_ = false;
    bool dying_ = false;
};

}  // namespace talvoro
