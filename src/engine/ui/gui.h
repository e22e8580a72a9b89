#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

namespace talvoro {

class Painter;

struct GuiStyle {
    float size = 16;  // pixels
    Color color;
    std::optional<FontWeight> font;  // none: the default font
};

// The immediate GUI: labels that last one frame, made in OnOverlay. Unlike the rest of the game it
// counts pixels from the top left.
namespace Gui {

void Label(Vec2 topLeft, std::string_view text, const GuiStyle& style = {});
Vec2 Measure(std::string_view text, const GuiStyle& style = {});

void SetDefaultFont(FontWeight font);

struct ShownLabel {
    Vec2 topLeft{};
    std::string text;
    GuiStyle style;
};

// This frame's labels.
const std::vector<ShownLabel>& Labels();

// For the frame.
void Clear();
void Draw(Painter& painter);

}  // namespace Gui
}  // namespace talvoro
