#pragma once

#include <typeinfo>

#include "engine/scene/scenes.h"

namespace talvoro {

// Makes a new root object with the registered component of that type.
Ref<Object> MakeServiceObject(const std::type_info& type);

// The base of a service that a scene has one of. Despite its name it keeps nothing across scene
// loads; a service that must survive them sees to that itself. T has to be registered.
template <class T>
class PersistentSingleton : public Component {
public:
    // The live one; made on first use when no scene has it.
    static T& Instance() {
        if (!Existing()) _instance = MakeServiceObject(typeid(T))->template Get<T>();
        return *_instance;
    }

    // The live one, or null. For code that must not create anything, such as a destruction hook.
    static T* Existing() {
        if (!_instance) _instance = FindFirst<T>();
        return _instance.Get();
    }

    // The first one wins: a later one destroys its own object.
    void OnCreate() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != this) {
            Owner().Destroy();
        }
    }

protected:
    static inline Ref<T> _instance;
};

}  // namespace talvoro
