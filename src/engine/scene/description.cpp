#include "engine/scene/description.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/words.h"

namespace talvoro {
namespace {

auto& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

// From the back, so that a class hides what its base has of the same name.
const auto* FindNamed(const auto& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [name](const auto& each) { return each.name == name; });
    return found == list.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* Description::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

const ActionInfo* Description::FindAction(std::string_view action) const {
    return FindNamed(actions, action);
}

bool Description::IsA(std::string_view type) const {
    return name == type || (base && base->IsA(type));
}

void Description::Inherit(const Description& from, void* (*toBase)(void*)) {
    base = &from;
    for (const FieldInfo& field : from.fields) {
        fields.push_back(field);
        fields.back().locate = [&field, toBase](void* record) {
            return field.locate(toBase(record));
        };
    }
    for (const ActionInfo& action : from.actions) {
        actions.push_back({action.name, [&action, toBase](void* record, const Node& argument,
                                                          const Reading& reading) {
                               action.call(toBase(record), argument, reading);
                           }});
    }
}

void Description::Read(const Node& node, void* record, const Reading& reading) const {
    for (const Node::Entry& entry : node.Entries()) {
        const FieldInfo* field = FindField(entry.key);
        if (!field) entry.source.Fail(fmt::format("{} has no field \"{}\"", name, entry.key));
        field->type->read(entry.value, field->locate(record), reading);
    }
    for (const FieldInfo& field : fields) {
        if (field.required && !node.Has(field.name)) {
            node.Fail(fmt::format("{} needs the field \"{}\"", name, field.name));
        }
    }
}

void Description::Assign(void* from, void* to) const {
    for (const FieldInfo& field : fields) field.type->assign(field.locate(from), field.locate(to));
}

void Description::Remap(void* record, const Remapping& remap) const {
    for (const FieldInfo& field : fields) field.type->remap(field.locate(record), remap);
}

Channels Description::Bind(void* record, std::string_view path) const {
    const auto [fieldName, member] = Cut(path, ".");
    const FieldInfo* field = FindField(fieldName);
    return field ? field->type->bind(field->locate(record), member) : Channels{};
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full ? full.get() : type.name();
    const std::size_t colon = name.substr(0, name.find('<')).rfind(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

void RegisterType(const ComponentType& type) {
    const ComponentType*& known = Registry()[type.Name()];
    if (known && known != &type) Panic("two components are called " + type.Name());
    known = &type;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace talvoro
