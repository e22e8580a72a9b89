#pragma once

#include <string>

// Times as the timers and the results screen show them.
namespace talvoro::TimeUtil {

// "02:05.50". Hours are left out; anything under a second is "00:00:00".
std::string SecToTime(float t);

// "01:02:05".
std::string SecToTimeHour(float t);

// 0 to 9 get a leading zero.
std::string UnitFormat(int i);

}  // namespace talvoro::TimeUtil
