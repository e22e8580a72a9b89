/*
 * Turns the written name of a property into a getter and a setter of up to four numbers, so that a
 * value can be read or driven without knowing what it belongs to. An object's own properties are
 * looked up first, then the fields of its components. The functions hold plain references, so
 * Get(), Set() and Assign() check `target_` before they call them.
 */
#include "engine/scene/binding.h"

#include <fmt/core.h>

#include "engine/core/words.h"
#include "engine/scene/description.h"

namespace talvoro {
namespace {

Channels PoseChannels(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3)) {
    return {3, [&object, get] { return Vec4((object.*get)(), 0); },
            [&object, set](Vec4 value) { (object.*set)(Vec3(value)); }};
}

template <class T>
Channels FlagChannels(T& target, bool (T::*get)() const, void (T::*set)(bool)) {
    // Half or more counts as on, so a value moving from 0 to 1 switches the flag midway.
    return {1, [&target, get] { return Vec4((target.*get)() ? 1 : 0, 0, 0, 0); },
            [&target, set](Vec4 value) { (target.*set)(value.x >= 0.5f); }};
}

Channels OwnChannels(Object& object, std::string_view name) {
    if (name == "position") {
        return PoseChannels(object, &Object::LocalPosition, &Object::SetLocalPosition);
    }
    if (name == "rotation") {
        return PoseChannels(object, &Object::UnwrappedAngles, &Object::SetLocalAngles);
    }
    // Already a single channel, so "angle.x" is the same as "angle", while "angle.y" finds
    // nothing.
    if (name == "angle") return OwnChannels(object, "rotation").Member("z");
    if (name == "scale") return PoseChannels(object, &Object::LocalScale, &Object::SetLocalScale);
    if (name == "active") return FlagChannels(object, &Object::IsSelfActive, &Object::SetActive);
    return {};
}

}  // namespace

Channels Channels::Member(std::string_view name) const {
    if (name.empty()) return *this;
    // Colour letters share the places of the others: "g" is found at 5, and 5 % 4 is 1, the same
    // as "y". Anything unknown gives 8 or more and is turned away below, as is a channel beyond
    // `count`.
    const std::size_t found = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : 8;
    const int index = static_cast<int>(found % 4);
    if (found >= 8 || index >= count) return {};
    return {1, [get = get, index] { return Vec4(get()[index], 0, 0, 0); },
            [get = get, set = set, index](Vec4 value) {
                // The setter takes all channels at once, so the others are read first and written
                // back unchanged.
                Vec4 whole = get();
                whole[index] = value.x;
                set(whole);
            }};
}

Binding Binding::To(Object& object, std::string_view property, Source where) {
    const auto [head, rest] = Cut(property, ".");
    Binding binding;
    binding.target_ = object;
    binding.channels_ = OwnChannels(object, head).Member(rest);
    if (binding.Count() > 0) return binding;
    // The first component of that type, or of one that extends it, is taken for good: if it lacks
    // the field, that fails rather than trying the next.
    for (const auto& component : object.Components()) {
        if (component->Type().description.IsA(head)) return To(*component, rest, where);
    }
    where.Fail(fmt::format("{} has no \"{}\"", object.Path(), property));
}

Binding Binding::To(Component& component, std::string_view field, Source where) {
    Binding binding;
    binding.target_ = component;
    // Leaves `component_` unset, so setting this doesn't call OnFieldChanged().
    if (field == "enabled") {
        binding.channels_ = FlagChannels(component, &Component::IsEnabled, &Component::SetEnabled);
        return binding;
    }
    const ComponentType& type = component.Type();
    void* record = type.record(component);
    binding.component_ = component;
    binding.channels_ = type.description.Bind(record, field);
    // A whole field can be read from a node even if it has no channels; Get() then gives zeros and
    // Set() does nothing. Only a name that is neither a field nor has channels fails.
    if (const FieldInfo* whole = type.description.FindField(field)) {
        binding.assign_ = [whole, record, owner = &component.Owner()](const Node& value) {
            whole->type->read(value, whole->locate(record), {owner});
        };
    } else if (binding.Count() == 0) {
        where.Fail(fmt::format("{} has no field \"{}\"", type.Name(), field));
    }
    return binding;
}

Vec4 Binding::Get() const {
    return target_ && Count() > 0 ? channels_.get() : Vec4{};
}

void Binding::Set(Vec4 value) const {
    if (!target_ || Count() == 0) return;
    channels_.set(value);
    if (component_) component_->OnFieldChanged();
}

void Binding::Assign(const Node& value) const {
    if (!target_) return;
    if (assign_) {
        assign_(value);
        // `assign_` is only ever set along with `component_`, so this needs no check of its own.
        component_->OnFieldChanged();
        return;
    }
    // A short list leaves the other channels as they are.
    Vec4 channels = ReadChannels(value);
    // With two items for three channels, an object at a z of 6 stays at 6.
    if (value.IsList() && Count() == 3 && value.Items().size() == 2) channels.z = Get().z;
    Set(channels);
}

}  // namespace talvoro
