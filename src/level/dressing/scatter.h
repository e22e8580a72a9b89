#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/dressing/land.h"

namespace talvoro {

template <class T>
class Schema;

// Where one family of pieces may stand, or hang.
struct ScatterRule {
    std::string use =
        "scenery/piece";             // a template that takes `order`, and `kind` if there are any
    std::vector<std::string> kinds;  // picked evenly; write one twice to favour it
    int order = -400;                // pieces of one order keep off each other's feet
    bool hangs = false;
    float apart = 5;     // the least distance between two of them
    float chance = 1;    // the share of the possible places that is taken
    float foot = 0.5f;   // it needs ground this far to either side,
    float slope = 0.3f;  // no steeper than this,
    Vec2 room{0.5f, 1};  // and free air this far to either side and this high
    Vec2 sizes{0.85f, 1.1f};

    static void Describe(Schema<ScatterRule>& schema);
};

// A level as the scatter sees it, with the inside world lifted onto the outside one.
struct Site {
    std::array<Land, 2> worlds;  // outside, inside
    std::vector<Rect> keptClear;
};

struct Piece {
    const ScatterRule* rule = nullptr;
    std::string kind;
    Vec2 at{};
    Vec2 scale{1};
    std::array<bool, 2> inWorld{};
};

// The same site, rules and seed give the same pieces, from left to right. Ground that the worlds
// share gets the same pieces in both.
std::vector<Piece> Scatter(const Site& site, std::span<const ScatterRule> rules, int seed,
                           float density = 1);

}  // namespace talvoro
