#pragma once

#include <optional>

#include "engine/device/display.h"

namespace talvoro::GameInit {

// Once, before the first scene: the resolution, the save store, the volume and vibration.
void Run();

// The picture's size for a display; nothing for a shape that keeps its own.
std::optional<PixelSize> ResolutionFor(PixelSize display);

}  // namespace talvoro::GameInit
