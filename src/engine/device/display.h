#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace talvoro {

struct PixelSize {
    int width = 0;
    int height = 0;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    Vec2 ToVec2() const { return {width, height}; }
    bool operator==(const PixelSize&) const = default;

    // From "1280x720"; nothing for any other text or a size that no display has.
    static std::optional<PixelSize> Parse(std::string_view text);
    static constexpr int kSmallest = 16;  // on either side
    static constexpr int kLargest = 8192;
};

// The game draws its picture at a resolution of its choice. The picture is then scaled to fill as
// much of the display as its aspect allows. All screen positions in the game are in the picture's
// pixels, from its bottom left corner.
namespace Display {

// The size of the desktop, or of the window when playing in one. 960 x 540 with no display.
PixelSize NativeSize();
void SetNativeSize(PixelSize size);

// The size of the picture: the native size until the game chooses another.
PixelSize Resolution();
void SetResolution(PixelSize size);

// Where the picture lies in a window of that size.
Rect PictureArea(PixelSize window);

void ShowCursor(bool shown);
bool IsCursorShown();

}  // namespace Display
}  // namespace talvoro
