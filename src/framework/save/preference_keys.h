#pragma once

#include <string_view>

namespace talvoro {

namespace PreferenceKey {
inline constexpr std::string_view Vibration = "Vibration";      // 1 is on
inline constexpr std::string_view VolumeValue = "VolumeValue";  // 0 to 1; 1 when absent
}  // namespace PreferenceKey

bool IsVibrationOn();

}  // namespace talvoro
