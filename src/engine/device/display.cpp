/*
 * Holds the native size, the game's chosen resolution and the cursor's visibility, and fits the
 * picture into a window. Until a resolution is chosen, it follows the native size.
 */
#include "engine/device/display.h"

#include "engine/device/parse_number.h"

namespace talvoro {
namespace {

PixelSize nativeSize{960, 540};
std::optional<PixelSize> chosenResolution;
bool cursorShown = true;

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    // A side that isn't a number becomes 0, which the size check below turns away.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        return std::nullopt;
    return PixelSize{width, height};
}

namespace Display {

PixelSize NativeSize() {
    return nativeSize;
}
void SetNativeSize(PixelSize size) {
    nativeSize = size;
}
PixelSize Resolution() {
    return chosenResolution.value_or(nativeSize);
}
void SetResolution(PixelSize size) {
    chosenResolution = size;
}
void ShowCursor(bool shown) {
    cursorShown = shown;
}
bool IsCursorShown() {
    return cursorShown;
}

Rect PictureArea(PixelSize window) {
    const Vec2 picture = Resolution().ToVec2();
    const Vec2 room = window.ToVec2();
    // The tighter side sets the scale: 1280x720 in 1920x1200 scales by 1.5 to 1920x1080, with its
    // corner at (0, 60). Rounding keeps the edges on whole pixels.
    const Vec2 size = glm::round(picture * std::min(room.x / picture.x, room.y / picture.y));
    const Vec2 corner = glm::floor((room - size) * 0.5f);
    return {corner, corner + size};
}

}  // namespace Display
}  // namespace talvoro
