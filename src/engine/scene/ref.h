#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace talvoro {

class Entity;

// An index and a generation. Slot 0 is always empty.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

// What a Ref can point at: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return handle_; }
    // False once destroyed. The memory itself lasts to the end of the frame, so that a callback
    // can destroy its own object and still finish.
    bool IsAlive() const { return Find(handle_) != nullptr; }

    static Entity* Find(Handle handle) {
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

protected:
    // Makes every Ref to this test false.
    void Retire();

private:
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };
    struct Table;
    static Table& GetTable();
    static const Slot kEmptySlot;
    static const Slot* slots_;

    Handle handle_;
};

[[noreturn]] void PanicOnEmptyRef(const std::type_info& pointer);

// A reference that tests false once its target is destroyed. T is Object, a component, or an
// interface that a component implements; it may be incomplete where the Ref is only held.
// Following an empty Ref is a fault in the code and stops the program.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(HandleOf(target)) {}
    Ref(T& target) : handle_(HandleOf(&target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    // The caller vouches for the type.
    static Ref FromHandle(Handle handle) {
        Ref ref;
        ref.handle_ = handle;
        return ref;
    }

    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(Entity::Find(handle_));
        } else {
            return dynamic_cast<T*>(Entity::Find(handle_));
        }
    }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) PanicOnEmptyRef(typeid(T*));
        return target;
    }
    explicit operator bool() const { return Entity::Find(handle_) != nullptr; }

    // The same target as another type, or empty when it isn't one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Entity::Find(handle_));
    }

    Handle GetHandle() const { return handle_; }
    // Destroyed targets all equal the empty Ref.
    bool operator==(const Ref& other) const {
        return Entity::Find(handle_) == Entity::Find(other.handle_);
    }

private:
    static Handle HandleOf(T* target) {
        const auto* entity = dynamic_cast<const Entity*>(target);
        return entity ? entity->GetHandle() : Handle{};
    }

    Handle handle_;
};

}  // namespace talvoro
