#pragma once

#include <optional>

#include "engine/device/display.h"

namespace talvoro::Window {

// Opens a window of that size, or with none fills the screen. Call it before anything is drawn.
// Throws DeviceError when there is no display.
void Open(const char* title, std::optional<PixelSize> size);

// A window that nobody sees, for drawing with no display.
void OpenOffscreen();

bool IsOpen();

// Feeds what the player did since the last call to Input and Device.
void PumpEvents();

// Shows the picture as last drawn.
void Present();

}  // namespace talvoro::Window
