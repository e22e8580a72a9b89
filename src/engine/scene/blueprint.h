#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace talvoro {

struct ComponentType;

// An object as a file describes it, with its templates, parameters and overrides worked out.
// Making one touches no scene, so it can be done on any thread.
struct Blueprint {
    struct Part {
        std::string key;  // "Sprite" or "Sprite#2"
        const ComponentType* type;
        Node fields;
        bool enabled = true;
    };

    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";
    Vec3 position{};
    Vec3 angles{};
    Vec3 scale{1};
    bool active = true;
    bool splice = false;
    bool slot = false;  // it takes the children that are added to its parent
    std::vector<Part> parts;
    std::vector<std::shared_ptr<Blueprint>> children;
    Node inherited;  // the values of `set` that hold here
    Source source;   // the file and line that describe it: a scene, a section or a template
};

// The one object that `text` describes (see docs/scenes.md); null if its condition fails.
std::shared_ptr<const Blueprint> ReadBlueprint(const Node& text, const Node& inherited = {});

}  // namespace talvoro
