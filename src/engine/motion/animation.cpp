/*
 * Builds an Animation from its notation, turning the names of states and parameters into indices
 * into its vectors. AnimationReader reads parameters first, then states, then the transitions
 * between them, because a transition can name any state and needs its index. The indices stay good
 * since both vectors only grow at the end. The reader clears nothing, so it counts on being handed
 * an empty Animation.
 */
#include "engine/motion/animation.h"

#include <sstream>

#include "engine/scene/binding.h"

namespace talvoro {
namespace {

using Test = Animation::Condition::Test;

constexpr std::pair<std::string_view, Test> kTests[]{
    {"=", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Below}, {">", Test::Above}};

// Makes a misspelt key stop the read at its own place in the content, instead of being passed
// over.
void AllowOnly(const Node& node, std::initializer_list<std::string_view> keys) {
    for (const Node::Entry& entry : node.Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            entry.source.Fail("\"" + entry.key + "\" means nothing here");
        }
    }
}

// Reads an animation's notation into it.
class AnimationReader {
public:
    explicit AnimationReader(Animation& animation) : animation_(animation) {}

    void Read(const Node& node) {
        AllowOnly(node, {"start", "parameters", "states", "transitions"});
        for (const Node::Entry& entry : node["parameters"].Entries()) {
            // These take the first indices, in written order; names first met in a speed or a
            // condition are added behind them.
            animation_.parameters.push_back({entry.key, ReadChannels(entry.value).x});
        }
        const auto states = node["states"].Entries();
        if (states.empty()) node.Fail("an animation needs a state");
        for (const Node::Entry& entry : states) ReadState(entry.key, states, 0);
        // The first state is looked up by its key, as it needn't have index 0: when "a" is like
        // "b", "b" is stored first and "a" gets index 1.
        animation_.start = StateAt(node.Has("start") ? node["start"] : Node::Scalar(states[0].key));

        for (const Node& transition : node["transitions"].Items()) ReadTransition(transition);
        // Last, so that a state's own "then" stands behind its other transitions and is taken only
        // when none of those holds.
        for (const Node::Entry& entry : states) ReadThen(entry);
    }

private:
    // A state is read after the one that it is like, wherever that is written.
    std::size_t ReadState(const std::string& name, std::span<const Node::Entry> all,
                          std::size_t depth, Source askedAt = {}) {
        // Already read, as the state that an earlier one is like.
        if (const auto known = animation_.FindState(name)) return *known;
        const auto entry = std::ranges::find(all, name, &Node::Entry::key);
        if (entry == all.end()) askedAt.Fail("there is no state \"" + name + "\"");
        // A chain without a loop gets no deeper than the number of states less one. With "a" like
        // "b" and "b" like "a", the depth runs 0, 1, 2 and fails at 3, above the 2 states.
        if (depth > all.size()) askedAt.Fail("\"" + name + "\" is like itself");
        const Node& node = entry->value;
        AllowOnly(node, {"length", "loop", "like", "pose", "events", "speed", "then"});

        const Clip* like = nullptr;
        if (const Node& other = node["like"]; !other.IsNull()) {
            const std::size_t index = ReadState(other.Text(), all, depth + 1, other.Where());
            // Taken after the recursion, which may move the vector's contents, and used up before
            // the push_back below can move them again.
            like = &animation_.states[index].clip;
        }
        // Only the clip draws on the state that this one is like; "speed" and "then" count just
        // where they are written.
        Animation::State state{name, Clip::Read(node, animation_.slots, like)};
        if (const Node& speed = node["speed"]; speed.IsNumber()) {
            state.speed = speed.Number();
        } else if (!speed.IsNull()) {
            // Text in place of a number names a parameter, which then sets the speed while the
            // animation plays.
            state.speedParameter = ParameterNamed(speed.Text());
        }
        animation_.states.push_back(std::move(state));
        return animation_.states.size() - 1;
    }

    void ReadTransition(const Node& node) {
        AllowOnly(node, {"from", "except", "to", "when", "after", "fade"});
        const Animation::Transition transition = TransitionAt(node);
        const std::vector<std::size_t> from = StatesAt(node["from"]);
        const std::vector<std::size_t> except = StatesAt(node["except"]);
        for (std::size_t i = 0; i < animation_.states.size(); ++i) {
            // With no "from" the transition leaves from every state, its own target included, less
            // those in "except". Each state gets its own copy, in written order, which is the
            // order of preference.
            if ((from.empty() || std::ranges::count(from, i)) && !std::ranges::count(except, i)) {
                animation_.states[i].transitions.push_back(transition);
            }
        }
    }

    void ReadThen(const Node::Entry& state) {
        const Node& then = state.value["then"];
        if (then.IsNull()) return;
        Animation::Transition transition =
            then.IsMap() ? TransitionAt(then) : Animation::Transition{StateAt(then)};
        // With 0 the state would be left as soon as it began. So "then" waits for one whole play
        // unless it gives another share, such as 0.8.
        if (transition.after == 0) transition.after = 1;
        animation_.states[StateAt(Node::Scalar(state.key))].transitions.push_back(transition);
    }

    Animation::Transition TransitionAt(const Node& node) {
        Animation::Transition transition{StateAt(node.At("to"))};
        if (node.Has("after")) transition.after = node["after"].Number();
        if (node.Has("fade")) transition.fade = node["fade"].Number();
        if (!node.Has("when")) return transition;

        // The added "and" closes the last condition inside the loop. "grounded and pace > 0.5"
        // gives the words "grounded", then "pace", ">" and "0.5". Words are split at spaces only,
        // so a sign needs one on both sides.
        std::istringstream text(node["when"].Text() + " and");
        std::vector<std::string> words;
        for (std::string word; text >> word;) {
            if (word == "and") {
                transition.conditions.push_back(ConditionOf(words, node["when"].Where()));
                words.clear();
            } else {
                words.push_back(word);
            }
        }
        return transition;
    }

    Animation::Condition ConditionOf(const std::vector<std::string>& words, Source where) {
        // A bare name holds for any value but 0, which suits flags and triggers, stored as 1 and
        // 0.
        if (words.size() == 1) return {ParameterNamed(words[0]), Test::Unequal, 0};
        if (words.size() == 2 && words[0] == "not")
            return {ParameterNamed(words[1]), Test::Equal, 0};
        for (const auto& [sign, test] : kTests) {
            if (words.size() == 3 && words[1] == sign) {
                return {ParameterNamed(words[0]), test, Node::Scalar(words[2], where).Number()};
            }
        }
        where.Fail("a condition is NAME, not NAME, or NAME with one of = != < > and a number");
    }

    // A name that isn't declared is added with a starting value of 0, so listing parameters is
    // needed only to start them elsewhere.
    std::size_t ParameterNamed(const std::string& name) {
        auto& all = animation_.parameters;
        const std::size_t index =
            std::ranges::find(all, name, &Animation::Parameter::name) - all.begin();
        if (index == all.size()) all.push_back({name});
        return index;
    }

    std::size_t StateAt(const Node& name) const {
        const auto state = animation_.FindState(name.Text());
        if (!state) name.Fail("there is no state \"" + name.Text() + "\"");
        return *state;
    }

    std::vector<std::size_t> StatesAt(const Node& names) const {
        if (names.IsScalar()) return {StateAt(names)};
        std::vector<std::size_t> states;
        for (const Node& name : names.Items()) states.push_back(StateAt(name));
        return states;
    }

    Animation& animation_;
};

}  // namespace

std::optional<std::size_t> Animation::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return std::nullopt;
    return found - states.begin();
}

void Codec<Animation>::Read(const Node& node, Animation& animation, const Reading&) {
    // A lone clip is wrapped as the one state "clip", which is thereby also the start.
    const auto lone = [&] { return Node::Map({{"states", Node::Map({{"clip", node}})}}); };
    AnimationReader(animation).Read(node.Has("states") ? node : lone());
}

}  // namespace talvoro
