/*
 * Prepares the display, text input, stored data, volume and vibration preference in one call to
 * Run. The resolution comes from a table of aspect ratios.
 */
#include "framework/game/game_init.h"

#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "framework/audio/volume_setting.h"
#include "framework/save/data_store.h"
#include "framework/save/preference_keys.h"

namespace talvoro::GameInit {
namespace {

struct Shape {
    double from;
    double below;
    PixelSize size;
};

constexpr Shape kShapes[] = {
    {1.59, 1.7, {960, 600}},   {1.7, 1.83, {960, 540}},   {1.83, 1.95, {1020, 540}},
    {1.95, 2.08, {1080, 540}}, {2.08, 2.14, {1140, 540}}, {2.14, 2.2, {1170, 540}},
};

}  // namespace

std::optional<PixelSize> ResolutionFor(PixelSize display) {
    const double aspect = display.Aspect();
    for (const Shape& shape : kShapes) {
        // The lower bound belongs to the row and the upper one to the next. A 1920 by 1080
        // display, about 1.78, gets 960 by 540; one at 1.33 matches nothing and keeps its
        // resolution.
        if (aspect >= shape.from && aspect < shape.below) return shape.size;
    }
    return {};
}

void Run() {
    if (const auto size = ResolutionFor(Display::NativeSize())) Display::SetResolution(*size);
    Input::SetTextComposition(false);
    DataStore::Init();
    VolumeSetting::InitVolume();
    // Only a missing preference is filled in, so a stored 0 survives.
    if (!Preferences::Has(PreferenceKey::Vibration)) {
        Preferences::SetInt(PreferenceKey::Vibration, 1);
    }
}

}  // namespace talvoro::GameInit
