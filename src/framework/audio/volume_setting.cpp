/*
 * Stores the master volume in the preferences and passes it to the mixer.
 */
#include "framework/audio/volume_setting.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/device/preferences.h"

namespace talvoro {

float VolumeSetting::GetVolume() {
    // Nothing stored means full volume; a stored 1.4 comes back as 1.
    return std::clamp(Preferences::GetFloat(ID_VOLUME, 1), 0.0f, 1.0f);
}

void VolumeSetting::InitVolume() {
    Mixer::SetMasterVolume(GetVolume());
}

void VolumeSetting::SetVolumeAndSave(float value) {
    Mixer::SetMasterVolume(value);
    Preferences::SetFloat(ID_VOLUME, value);
}

}  // namespace talvoro
