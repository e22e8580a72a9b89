#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/display.h"

namespace talvoro::Window {

// Connects to the display and takes as Display::NativeSize() the window's size, or with none the
// screen's: what the game needs to know before its window opens, which takes long. Throws
// DeviceError when there is no display.
void OpenDisplay(std::optional<PixelSize> size);

// Opens a window of that size, or with none fills the screen, connecting first unless that was
// done. Call it before anything is drawn. Throws DeviceError when there is no display.
void Open(const char* title, std::optional<PixelSize> size);

// A window that nobody sees, for drawing with no display.
void OpenOffscreen();

bool IsOpen();

// Runs `lost` when the window is destroyed or the connection to the display breaks under the
// game, and then ends the program with status 1: there is nothing left to play in.
void WhenLost(std::function<void(const std::string& why)> lost);

// Feeds what the player did since the last call to Input and Device.
void PumpEvents();

// Shows the picture as last drawn.
void Present();

}  // namespace talvoro::Window
