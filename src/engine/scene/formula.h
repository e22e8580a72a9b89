#pragma once

#include "engine/core/node.h"

namespace talvoro {

// The values that "$name" can stand for at one place in a scene file. Both are maps.
struct Scope {
    Node inherited;  // from `set`, anywhere above
    Node local;      // the parameters of the template that the text belongs to

    // "name" or "name.part"; fails at `where` when there is no such value.
    Node Find(std::string_view name, Source where) const;
};

// The node with every "$name" filled in and every "=arithmetic" worked out.
Node Substituted(const Node& node, const Scope& scope);

// Whether a condition holds: "world=inside and not easy".
bool Holds(std::string_view condition, const Scope& scope, Source where);

}  // namespace talvoro
