#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/scene/ref.h"

namespace talvoro {

class Object;
template <class T>
struct Codec;

// Calls bound in a scene file, one or a list, and listeners added by code:
//   onClick: Menu:MainMenu.Confirm(3)     an action of a component on the object "Menu"
//   onDone: [Lantern.Snuff, ./glow:SetActive(false), ./flame:Sprite.color.a = 0.5]
// With no "REFERENCE:" the call goes to the event's own object. Destroyed targets are skipped.
class Event {
public:
    void Fire() const { Fire(Node()); }
    // The value goes to actions that take an argument and were bound without one.
    void Fire(const Node& value) const;
    void Fire(bool value) const { Fire(Node::Scalar(value ? "true" : "false")); }
    void Fire(float value) const { Fire(Node::FromNumber(value)); }
    void Fire(const std::string& value) const { Fire(Node::Scalar(value)); }

    // The listener is called for as long as `owner` lives.
    void Listen(const Entity& owner, std::function<void()> listener);
    bool IsEmpty() const { return calls_.empty() && listeners_.empty(); }

private:
    friend struct Codec<Event>;

    struct Call {
        Ref<Entity> target;
        Ref<Object> writer;  // references in the argument start from here
        std::string member;
        Node argument;
        bool assigns = false;
    };
    struct Listener {
        Handle owner;
        std::function<void()> call;
    };
    static void Perform(const Call& call, const Node& value);

    std::vector<Call> calls_;
    std::vector<Listener> listeners_;
};

}  // namespace talvoro
