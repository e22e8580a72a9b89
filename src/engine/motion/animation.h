#pragma once

#include <optional>

#include "engine/motion/clip.h"

namespace talvoro {

struct Reading;
template <class T>
struct Codec;

// Named clips and the ways between them, from content/animation or written in place. A lone clip
// is an animation too. docs/motion.md has the notation.
struct Animation {
    static constexpr auto kFolder = "animation";

    struct Condition {
        enum class Test { Equal, Unequal, Below, Above };
        std::size_t parameter;
        Test test;
        float value;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        float after = 0;  // not before this share of the clip has played
        float fade = 0;   // seconds
    };
    struct State {
        std::string name;
        Clip clip;
        float speed = 1;
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;  // the first that holds is taken
    };
    struct Parameter {
        std::string name;
        float initial = 0;
    };

    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<State> states;
    std::size_t start = 0;
    std::vector<Parameter> parameters;
    std::vector<ClipSlot> slots;
};

template <>
struct Codec<Animation> {
    static void Read(const Node& node, Animation& animation, const Reading&);
};

}  // namespace talvoro
