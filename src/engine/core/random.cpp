#include "engine/core/random.h"

namespace talvoro {

// A counter, scrambled by two rounds of shifting and multiplying.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

Random& Dice() {
    static Random dice;
    return dice;
}

}  // namespace talvoro
