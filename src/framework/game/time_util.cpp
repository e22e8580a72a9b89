#include "framework/game/time_util.h"

#include <cmath>

namespace talvoro::TimeUtil {
namespace {

constexpr float kHundredHours = 360000;

// What both forms show for a time that they can't spell, or null. Saved times may be anything.
const char* OutOfRange(float t) {
    if (t >= kHundredHours) return "99:59:59";
    return t >= 1 ? nullptr : "00:00:00";
}

}  // namespace

std::string UnitFormat(int i) {
    return (i >= 0 && i < 10 ? "0" : "") + std::to_string(i);
}

std::string SecToTime(float t) {
    if (const char* text = OutOfRange(t)) return text;
    // Rounded before it is split, so that 59.999 carries into the minutes.
    const int hundredths = static_cast<int>(std::lround(t * 100.0));
    const int seconds = hundredths / 100;
    return UnitFormat(seconds / 60 % 60) + ":" + UnitFormat(seconds % 60) + "." +
           UnitFormat(hundredths % 100);
}

std::string SecToTimeHour(float t) {
    if (const char* text = OutOfRange(t)) return text;
    const int seconds = static_cast<int>(t);
    return UnitFormat(seconds / 3600) + ":" + UnitFormat(seconds / 60 % 60) + ":" +
           UnitFormat(seconds % 60);
}

}  // namespace talvoro::TimeUtil
