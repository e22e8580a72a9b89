/*
 * Vibration counts as on only when the stored number is 1.
 */
#include "framework/save/preference_keys.h"

#include "engine/device/preferences.h"

namespace talvoro {

bool IsVibrationOn() {
    return Preferences::GetInt(PreferenceKey::Vibration) == 1;
}

}  // namespace talvoro
