#pragma once

#include <map>

#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"

namespace talvoro {

// Makes objects in three rounds: all of them, then their fields, then their hooks. So every
// object and reference exists before the first creation hook.
class Builder {
public:
    static void BuildScene(const Blueprint& blueprint, Scene& scene);
    static Ref<Object> Make(const std::shared_ptr<const Blueprint>& blueprint,
                            const Placement& placement);
    static Ref<Object> Copy(const Object& original, const Placement& placement);

    // Null for an object that code made.
    static std::shared_ptr<const Blueprint> BlueprintOf(const Object& object) {
        return object.blueprint_;
    }

private:
    using Copies = std::map<std::uint32_t, Handle>;  // by the index of the original

    static Object& Raise(const std::shared_ptr<const Blueprint>& blueprint, Object* parent,
                         Scene& scene);
    static void ReadFields(Object& object);
    static Object& Duplicate(const Object& original, Copies& copies);
    static void Place(Object& object, const Placement& placement);
};

}  // namespace talvoro
