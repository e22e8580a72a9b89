#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/input.h"
#include "fields.h"

namespace talvoro {

struct Condition {
    enum class Test { Equal, Unequal, Less, Greater };

    std::string field;
    Test test = Test::Equal;
    FieldValue value;

    bool Holds() const;
};

// One line of a route.
struct RouteStep {
    enum class Kind {
        Scene,
        Hold,
        Release,
        Press,
        Tap,
        Blur,
        Wait,
        Until,
        Expect,
        Never,
        Shot,
        Print
    };

    Kind kind = Kind::Wait;
    std::string source;  // "FILE:LINE: the line"
    std::string name;    // of the scene, the object or the picture
    int checkpoint = 0;
    Control control = Control::Jump;
    float seconds = 0;
    Condition condition;
};

// The route with its includes in place. Throws UsageError.
std::vector<RouteStep> ReadRoute(const std::filesystem::path& file);

}  // namespace talvoro
