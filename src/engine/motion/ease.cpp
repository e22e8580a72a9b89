#include "engine/motion/ease.h"

#include <array>

#include "engine/core/math.h"

namespace talvoro {
namespace {

float Bounce(float t) {
    constexpr float kFall = 7.5625f;
    const auto hop = [&](float top, float height) {
        return height - kFall * (1 - t - top) * (1 - t - top);
    };
    return std::max({hop(0, 1), hop(6 / 11.0f, 1 / 4.0f), hop(9 / 11.0f, 1 / 16.0f),
                     hop(21 / 22.0f, 1 / 64.0f)});
}

// The In form of each family, in the order of `Ease`; the Out and InOut forms are made from it.
constexpr std::array<float (*)(float), 6> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace talvoro
