#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace talvoro {

// Where a new object goes. What is left out stays as the original has it, relative to the parent.
struct Placement {
    Ref<Object> parent{};
    std::optional<Vec3> position{};  // in the world
    std::optional<Vec3> angles{};    // in the world
};

// An object as it is written in a file, ready to be made any number of times. As a field it is
// a template's name, an object written in place, or `{like: REFERENCE}` for an object of the
// scene as it was written.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const Blueprint> blueprint)
        : blueprint_(std::move(blueprint)) {}

    // From content/templates/NAME.yaml; empty when there is no such file.
    static Template Load(std::string_view name);

    explicit operator bool() const { return blueprint_ != nullptr; }
    const Blueprint* Get() const { return blueprint_.get(); }

    // Makes the object and runs its creation hooks. An empty template makes nothing.
    Ref<Object> Make(const Placement& placement = {}) const;

private:
    std::shared_ptr<const Blueprint> blueprint_;
};

// A copy of a live object with its described fields; references inside it are remapped.
Ref<Object> Copy(const Object& original, const Placement& placement = {});

}  // namespace talvoro
