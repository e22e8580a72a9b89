#pragma once

#include <cstdint>

namespace talvoro {

// A small seeded generator: the same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // From 0 to below 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float from, float to) { return from + (to - from) * Value(); }
    // From `from` to below `to`; `from` when there is nothing between them.
    int Range(int from, int to) {
        if (to <= from) return from;
        return from + static_cast<int>(Next() % static_cast<std::uint64_t>(to - from));
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The game's own dice. What is only for the eye keeps a generator of its own, so that a run
// doesn't depend on what was drawn.
Random& Dice();

}  // namespace talvoro
