#pragma once

#include "framework/save/preference_keys.h"

namespace talvoro {

// The player's master volume, from 0 to 1. `Mixer::SetMasterVolume` tries one without keeping it.
class VolumeSetting {
public:
    static constexpr auto ID_VOLUME = PreferenceKey::VolumeValue;

    static float GetVolume();
    static void InitVolume();
    static void SetVolumeAndSave(float value);
};

}  // namespace talvoro
