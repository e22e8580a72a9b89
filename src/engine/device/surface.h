#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/device/display.h"

// What the renderer draws on. With no window open it is an offscreen one, so drawing needs no
// display, and nothing here costs anything until the first call.
namespace talvoro::Surface {

// Makes the OpenGL ES 3 context on first use; it stays current for the rest of the process.
// Throws DeviceError when there is no OpenGL to be had.
void EnsureContext();
bool HasContext();

// The OpenGL framebuffer that stands for the screen: RGBA8 with no depth, of the size
// Display::Resolution(). Ask every frame, since a change of resolution replaces it.
unsigned Framebuffer();
// The texture that it draws into.
unsigned Texture();

// The picture as last drawn: RGB, three bytes a pixel, top row first.
std::vector<std::uint8_t> ReadPixels();

// Saves the picture as last drawn, creating the folders on the way.
bool Save(const std::filesystem::path& file);

}  // namespace talvoro::Surface
