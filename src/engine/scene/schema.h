/*
 * Builds, once per type, the tables through which scene files set fields and call methods by name.
 * DescriptionOf runs a type's Describe on a Schema, which fills a Description; TypeOf adds a
 * component's order, hooks and maker, and Register hands that on. The tables work on untyped
 * pointers, so a record must be passed as a pointer to exactly the type described. Codec leads
 * back to DescriptionOf, so that a record can be a field of another.
 */
#pragma once

#include "engine/scene/description.h"

namespace talvoro {

template <class T>
const Description& DescriptionOf();

template <class T>
inline constexpr ValueType kValueType{
    [](const Node& node, void* value, const Reading& reading) {
        ReadValue(node, *static_cast<T*>(value), reading);
    },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Remapping& remap) { RemapValue(*static_cast<T*>(value), remap); },
    [](void* value, std::string_view member) { return BindValue(*static_cast<T*>(value), member); },
};

// Handed to `Describe`, where a component or a record lists what scene files can set and call.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description_(description) {}

    // Takes over all that the base class describes.
    template <class Base>
    void Extends() {
        // A base needn't start at the same address as T, and an untyped pointer can't be adjusted,
        // so the way goes through T.
        description_.Inherit(DescriptionOf<Base>(), [](void* record) -> void* {
            return static_cast<Base*>(static_cast<T*>(record));
        });
    }

    // Holder is separate from T because a pointer to an inherited member has the base as its
    // class.
    template <class Value, class Holder>
    FieldInfo& Field(const char* name, Value Holder::*member) {
        return description_.fields.emplace_back(FieldInfo{
            name, &kValueType<Value>,
            [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
    }

    // A method with no argument or one, for buttons, clips and timelines.
    template <class Result, class Holder, class... Argument>
    void Action(const char* name, Result (Holder::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1, "an action takes one argument at most");
        // The result is thrown away, and a sequence that was never begun would be destroyed
        // without running a line.
        static_assert(!std::is_same_v<Result, Sequence>, "bind a method that runs the sequence");
        // A parameter such as const std::string& is read as a plain std::string, which lives until
        // the call returns.
        description_.actions.push_back(
            {name, [method](void* record, [[maybe_unused]] const Node& node,
                            [[maybe_unused]] const Reading& reading) {
                 (static_cast<T*>(record)->*method)(
                     ReadAs<std::decay_t<Argument>>(node, reading)...);
             }});
    }

private:
    Description& description_;
};

namespace detail {

// Only declared, for use in decltype: a Describe inherited from a base still takes that base's
// Schema, which tells whose it is.
template <class Describer>
Describer* DescriberOf(void (*)(Schema<Describer>&));

// A class with no `Describe` of its own has that of its base.
template <class T>
Description MakeDescription() {
    Description description;
    description.name = ClassName(typeid(T));
    if constexpr (requires { &T::Describe; }) {
        using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
        Schema<T> schema(description);
        // A Describe of its own has to call Extends to get the base's fields. An inherited one is
        // taken in below, as it wouldn't accept a Schema of T.
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(schema);
        } else {
            schema.template Extends<Describer>();
        }
    }
    return description;
}

// A hook that isn't overridden is still a member of Component itself.
template <class... Holder, class... Function>
constexpr std::uint32_t BitIfOverridden(Hook hook, Function Holder::*...) {
    // A pointer to a method has the class that declares it in its type, so one override anywhere
    // below Component sets the bit: overriding only OnBodyLeave is enough for Touch.
    return (std::is_same_v<Holder, Component> && ...) ? 0 : 1u << static_cast<int>(hook);
}

// A new hook needs an entry here too, or its bit stays 0 even when it is overridden.
template <class T>
constexpr std::uint32_t HooksOf() {
    return BitIfOverridden(Hook::Step, &T::OnStep) | BitIfOverridden(Hook::Tick, &T::OnTick) |
           BitIfOverridden(Hook::Animate, &T::OnAnimate) |
           BitIfOverridden(Hook::LateTick, &T::OnLateTick) |
           BitIfOverridden(Hook::Overlay, &T::OnOverlay) |
           BitIfOverridden(Hook::Focus, &T::OnFocus) | BitIfOverridden(Hook::Quit, &T::OnQuit) |
           BitIfOverridden(Hook::Moved, &T::OnMoved) |
           BitIfOverridden(Hook::Touch, &T::OnBodyEnter, &T::OnBodyLeave, &T::OnShapeEnter,
                           &T::OnShapeLeave, &T::OnContactBegin, &T::OnContactEnd) |
           BitIfOverridden(Hook::Stay, &T::OnBodyStay, &T::OnShapeStay, &T::OnContactStay);
}

}  // namespace detail

template <class T>
const Description& DescriptionOf() {
    // Made on the first call and at the same address from then on, so others may keep references
    // to it.
    static const Description description = detail::MakeDescription<T>();
    return description;
}

template <class T>
const ComponentType& TypeOf() {
    // The last function goes down from Component to T, so that the field accessors get the pointer
    // they cast back.
    static const ComponentType type{
        DescriptionOf<T>(), T::kOrder, detail::HooksOf<T>(),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component& component) -> void* { return &static_cast<T&>(component); }};
    return type;
}

// Lets scene files name these components, by their class names.
template <class... T>
void Register() {
    (RegisterType(TypeOf<T>()), ...);
}

// A record with a `Describe` is written as a map of its fields.
template <class T>
struct Codec {
    static_assert(
        requires { &T::Describe; }, "this type of field needs a Describe or a Codec");

    static void Read(const Node& node, T& value, const Reading& reading) {
        DescriptionOf<T>().Read(node, &value, reading);
    }
    static void Remap(T& value, const Remapping& remap) { DescriptionOf<T>().Remap(&value, remap); }
    static Channels Bind(T& value, std::string_view member) {
        return DescriptionOf<T>().Bind(&value, member);
    }
};

}  // namespace talvoro
