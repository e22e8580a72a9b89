#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/content.h"
#include "engine/scene/asset.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace talvoro {

// What a value is being read for.
struct Reading {
    Object* owner = nullptr;  // null in a data file, which can hold no references

    // The object that a reference names (see docs/scenes.md). Fails when it dangles.
    Object& FindObject(const Node& reference) const;
    // The object itself or the first of its components that `fits`; "REFERENCE:Type" picks one.
    Entity& FindEntity(const Node& reference, bool (*fits)(Entity&)) const;
};

// In a copy: from the handle of an original to that of its copy, or to itself when outside.
using Remapping = std::function<Handle(Handle)>;

// How a type of field is read, copied and animated. A specialisation has
//   static void Read(const Node&, T&, const Reading&);
//   static void Remap(T&, const Remapping&);             if it holds references
//   static Channels Bind(T&, std::string_view member);   if clips can drive it
// Described records and enums need none.
template <class T>
struct Codec;

// A null node leaves the value as it is.
template <class T>
void ReadValue(const Node& node, T& value, const Reading& reading = {}) {
    if (!node.IsNull()) Codec<T>::Read(node, value, reading);
}

template <class T>
T ReadAs(const Node& node, const Reading& reading = {}) {
    T value{};
    ReadValue(node, value, reading);
    return value;
}

template <class T>
void RemapValue(T& value, const Remapping& remap) {
    if constexpr (requires { Codec<T>::Remap(value, remap); }) Codec<T>::Remap(value, remap);
}

template <class T>
Channels BindValue(T& value, std::string_view member) {
    if constexpr (requires { Codec<T>::Bind(value, member); }) {
        return Codec<T>::Bind(value, member);
    } else {
        return {};
    }
}

// Vectors are lists; a Vec3 may leave out z, and one number stands for all. A colour is
// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], PALETTE.ROLE, or [COLOUR, alpha].
template <class T>
struct NumericCodec {
    static void Read(const Node& node, T& value, const Reading& reading);
    static Channels Bind(T& value, std::string_view member);
};
// clang-format off
template <> struct Codec<bool> : NumericCodec<bool> {};
template <> struct Codec<int> : NumericCodec<int> {};
template <> struct Codec<float> : NumericCodec<float> {};
template <> struct Codec<Vec2> : NumericCodec<Vec2> {};
template <> struct Codec<Vec3> : NumericCodec<Vec3> {};
template <> struct Codec<Vec4> : NumericCodec<Vec4> {};
template <> struct Codec<Color> : NumericCodec<Color> {};
// clang-format on

template <>
struct Codec<std::string> {
    static void Read(const Node& node, std::string& value, const Reading&) { value = node.Text(); }
};

// Kept as written, for a component with a notation of its own.
template <>
struct Codec<Node> {
    static void Read(const Node& node, Node& value, const Reading&) { value = node; }
};

// [left, bottom, right, top]
template <>
struct Codec<Rect> {
    static void Read(const Node& node, Rect& value, const Reading& reading);
};

template <>
struct Codec<LayerMask> {
    static void Read(const Node& node, LayerMask& value, const Reading& reading);
};

template <>
struct Codec<Template> {
    static void Read(const Node& node, Template& value, const Reading& reading);
};

template <>
struct Codec<Event> {
    static void Read(const Node& node, Event& value, const Reading& reading);
    static void Remap(Event& value, const Remapping& remap);
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const Reading& reading) {
        const auto fits = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        value = Ref<T>::FromHandle(reading.FindEntity(node, fits).GetHandle());
    }
    static void Remap(Ref<T>& value, const Remapping& remap) {
        value = Ref<T>::FromHandle(remap(value.GetHandle()));
    }
};

// The number of `node` among `names`: "Idle, Walk, Run = 5", counted as an enum counts.
int ReadEnum(const Node& node, std::string_view names);

// An enum is written as a number, or by name if its namespace (or, as a friend, its class) has
//   constexpr std::string_view EnumNames(Gait) { return "Idle, Walk, Run = 5"; }
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const Reading&) {
        if constexpr (requires { EnumNames(value); }) {
            value = static_cast<T>(ReadEnum(node, EnumNames(value)));
        } else {
            value = static_cast<T>(node.Integer());
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const Reading& reading) {
        value = ReadAs<T>(node, reading);
    }
    static void Remap(std::optional<T>& value, const Remapping& remap) {
        if (value) RemapValue(*value, remap);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& value, const Reading& reading) {
        value.clear();
        for (const Node& item : node.Items()) value.push_back(ReadAs<T>(item, reading));
    }
    static void Remap(std::vector<T>& value, const Remapping& remap) {
        if constexpr (!std::is_same_v<T, bool>) {
            for (T& item : value) RemapValue(item, remap);
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Node& node, std::array<T, N>& value, const Reading& reading) {
        if (node.Items().size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) ReadValue(node.Items()[i], value[i], reading);
    }
    static void Remap(std::array<T, N>& value, const Remapping& remap) {
        for (T& item : value) RemapValue(item, remap);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(const Node& node, Map& value, const Reading& reading) {
        for (const auto& entry : node.Entries()) ReadValue(entry.value, value[entry.key], reading);
    }
    static void Remap(Map& value, const Remapping& remap) {
        for (auto& entry : value) RemapValue(entry.second, remap);
    }
};

// The asset of that name, loaded once; null when there is none.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
    std::shared_ptr<const void>& cached = CachedAsset(typeid(T), name);
    if (!cached) {
        if constexpr (requires { T::Load(name); }) {
            cached = T::Load(name);
        } else if (const auto path = T::kFolder + ("/" + name) + ".yaml"; content::Exists(path)) {
            cached = std::make_shared<const T>(ReadAs<T>(content::ReadYaml(path)));
        }
    }
    return std::static_pointer_cast<const T>(cached);
}

[[noreturn]] void FailOnMissingAsset(const Node& name, const std::type_info& type);

template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(const Node& node, Asset<T>& value, const Reading& reading) {
        if constexpr (requires { T::kFolder; }) {
            if (!node.IsScalar()) {
                value = std::make_shared<const T>(ReadAs<T>(node, reading));
                return;
            }
        }
        value = LoadAsset<T>(node.Text());
        if (!value) FailOnMissingAsset(node, typeid(T));
    }
};

}  // namespace talvoro
