#pragma once

#include "engine/core/math.h"

namespace talvoro {

struct PixelSize {
    int width = 0;
    int height = 0;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    Vec2 ToVec2() const { return {width, height}; }
    bool operator==(const PixelSize&) const = default;
};

// The game draws its picture at a resolution of its choice. The picture is then scaled to fill as
// much of the display as its aspect allows. All screen positions in the game are in the picture's
// pixels, from its bottom left corner.
namespace Display {

// The size of the desktop, or of the window when playing in one. 960 x 540 with no display.
PixelSize NativeSize();

// The size of the picture: the native size until the game chooses another.
PixelSize Resolution();
void SetResolution(PixelSize size);

void ShowCursor(bool shown);
bool IsCursorShown();

}  // namespace Display
}  // namespace talvoro
