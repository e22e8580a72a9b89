#pragma once

#include <deque>

#include "engine/scene/codec.h"

namespace talvoro {

// What can be done with a value whose type is no longer known.
struct ValueType {
    void (*read)(const Node&, void* value, const Reading&);
    void (*assign)(const void* from, void* to);
    void (*remap)(void* value, const Remapping&);
    Channels (*bind)(void* value, std::string_view member);
};

struct FieldInfo {
    const char* name;
    const ValueType* type;
    std::function<void*(void* record)> locate;
    bool required = false;

    // Leaving it out of a scene file is a mistake.
    void Required() { required = true; }
};

struct ActionInfo {
    const char* name;
    std::function<void(void* record, const Node& argument, const Reading&)> call;
};

// The fields and actions of a component or a record, those of its base included. That one
// description serves loading, copying, animating and binding.
struct Description {
    std::string name;
    std::deque<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    const Description* base = nullptr;

    const FieldInfo* FindField(std::string_view field) const;
    const ActionInfo* FindAction(std::string_view action) const;
    bool IsA(std::string_view type) const;

    void Inherit(const Description& from, void* (*toBase)(void*));
    void Read(const Node& node, void* record, const Reading& reading) const;
    void Assign(void* from, void* to) const;
    void Remap(void* record, const Remapping& remap) const;
    Channels Bind(void* record, std::string_view path) const;
};

struct ComponentType {
    const Description& description;
    int order;
    std::uint32_t hooks;
    std::unique_ptr<Component> (*make)();
    void* (*record)(Component&);  // the pointer that `description` works on

    const std::string& Name() const { return description.name; }
};

// The name of a class as it is written in the code, less its namespace.
std::string ClassName(const std::type_info& type);

// The components that scene files can name.
void RegisterType(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

}  // namespace talvoro
