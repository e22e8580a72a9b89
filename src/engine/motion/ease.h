#pragma once

#include <string_view>

namespace talvoro {

// How a movement spends its time. Scene files and clips name these as they are spelt here.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far the movement has come at `t` (clamped to 0..1). The Back eases overshoot.
float Eased(Ease ease, float t);

constexpr std::string_view EnumNames(Ease) {
    return "Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, "
           "InOutCubic, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InBounce, "
           "OutBounce, InOutBounce";
}

}  // namespace talvoro
