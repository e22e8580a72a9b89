#include "engine/scene/event.h"

#include <fmt/core.h>

#include "engine/core/words.h"
#include "engine/scene/description.h"

namespace talvoro {
namespace {

Node ParseArgument(std::string_view text, Source source) {
    text = Trimmed(text);
    if (text.empty()) return {};
    if (text.size() > 1 && (text.front() == '"' || text.front() == '\'')) {
        return Node::Scalar(std::string(text.substr(1, text.size() - 2)), source);
    }
    if (text.starts_with('{')) return Node::Parse(std::string(text), "the argument of a call");
    if (!text.starts_with('[')) return Node::Scalar(std::string(text), source);
    std::vector<Node> items;
    for (std::string_view rest = text.substr(1, text.size() - 2); !rest.empty();) {
        items.push_back(ParseArgument(TakeUntil(rest, ","), source));
    }
    return Node::List(std::move(items), source);
}

// What "Type.Action" or a bare "Action" goes to.
Entity& FindReceiver(Object& object, std::string_view type, std::string_view action,
                     Source source) {
    if (type.empty() && (action == "SetActive" || action == "Destroy")) return object;
    for (const auto& component : object.Components()) {
        const Description& description = component->Type().description;
        if ((type.empty() || description.IsA(type)) && description.FindAction(action)) {
            return *component;
        }
    }
    source.Fail(fmt::format("{} has no {} with the action \"{}\"", object.Path(),
                            type.empty() ? "component" : type, action));
}

}  // namespace

void Event::Fire(const Node& value) const {
    if (IsEmpty()) return;
    // A call may change this very event.
    const Event event = *this;
    for (const Call& call : event.calls_) {
        if (call.target) Perform(call, call.argument.IsNull() ? value : call.argument);
    }
    for (const Listener& listener : event.listeners_) {
        if (Entity::Find(listener.owner)) listener.call();
    }
}

void Event::Listen(const Entity& owner, std::function<void()> listener) {
    std::erase_if(listeners_, [](const Listener& each) { return !Entity::Find(each.owner); });
    listeners_.push_back({owner.GetHandle(), std::move(listener)});
}

void Event::Perform(const Call& call, const Node& value) {
    if (const Ref<Component> component = call.target.As<Component>()) {
        const ComponentType& type = component->Type();
        type.description.FindAction(call.member)
            ->call(type.record(*component), value, {call.writer.Get()});
        return;
    }
    Object& object = *call.target.As<Object>();
    if (call.assigns) {
        Binding::To(object, call.member).Assign(value);
    } else if (call.member == "SetActive") {
        object.SetActive(value.IsNull() || value.Flag());
    } else {
        object.Destroy(ReadAs<float>(value));
    }
}

void Codec<Event>::Read(const Node& node, Event& event, const Reading& reading) {
    event.calls_.clear();
    for (const Node& line : node.IsList() ? node.Items() : std::span(&node, 1)) {
        if (line.IsNull()) continue;
        const Source source = line.Where();
        std::string_view text = line.Text();
        std::string_view path = ".";
        if (text.find(':') < text.find('=')) path = TakeUntil(text, ":");
        Object& object = reading.FindObject(Node::Scalar(std::string(path), source));

        Event::Call call{.writer = reading.owner, .assigns = text.find('=') < text.find('(')};
        const std::string_view member = Trimmed(TakeUntil(text, call.assigns ? "=" : "("));
        if (call.assigns) {
            Binding::To(object, member, source);  // only to fail now if it is going to
            call.target = object;
            call.member = member;
        } else {
            const auto [type, action] = member.find('.') == std::string_view::npos
                                            ? std::pair(std::string_view(), member)
                                            : Cut(member, ".");
            call.target = FindReceiver(object, type, action, source);
            call.member = action;
            if (text.ends_with(')')) text.remove_suffix(1);
        }
        call.argument = ParseArgument(text, source);
        event.calls_.push_back(std::move(call));
    }
}

void Codec<Event>::Remap(Event& event, const Remapping& remap) {
    event.listeners_.clear();
    for (Event::Call& call : event.calls_) {
        RemapValue(call.target, remap);
        RemapValue(call.writer, remap);
    }
}

}  // namespace talvoro
