#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/scene/ref.h"

namespace talvoro {

class Component;
class Object;

// A value seen as up to four numbers. Flags are 0 or 1, and whole numbers are rounded.
struct Channels {
    int count = 0;  // 0: the value isn't made of numbers
    std::function<Vec4()> get{};
    std::function<void(Vec4)> set{};

    // One of them, by "x y z w" or "r g b a"; all of them for an empty name; else none.
    Channels Member(std::string_view name) const;
};

// A way to one value of an object, for clips, timelines and events. Does nothing once its
// target is gone.
class Binding {
public:
    Binding() = default;

    // `property` is "position", "rotation", "angle" or "scale" (all local), "active", or
    // "Type.field", where Type may be a base class and field may be "enabled". It may go on into
    // members: "position.y", "Sprite.color.a". Fails at `where` if there is no such thing.
    static Binding To(Object& object, std::string_view property, Source where = {});
    static Binding To(Component& component, std::string_view field, Source where = {});

    explicit operator bool() const { return static_cast<bool>(target_); }
    int Count() const { return channels_.count; }
    Vec4 Get() const;
    void Set(Vec4 value) const;
    // Sets it as a scene file would; the way to write what isn't numbers, such as a picture.
    void Assign(const Node& value) const;

private:
    Ref<Entity> target_;
    Ref<Component> component_;
    Channels channels_;
    std::function<void(const Node&)> assign_;
};

// A number, a flag, a list of up to four numbers or a colour, as channels.
Vec4 ReadChannels(const Node& value);

}  // namespace talvoro
