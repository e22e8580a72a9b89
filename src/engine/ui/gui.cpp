/*
 * Collects text labels and draws them straight in pixels. The labels and the default font are
 * shared by the whole program, and labels pile up until Clear, since Draw leaves them in place.
 * Measure lays text out just as Draw does.
 */
#include "engine/ui/gui.h"

#include "engine/render/painter.h"
#include "engine/ui/glyph_atlas.h"

namespace talvoro::Gui {
namespace {

std::vector<ShownLabel> labels;
FontWeight defaultFont = FontWeight::Regular;

const Font& FontOf(const GuiStyle& style) {
    // Looked up at each use, so SetDefaultFont also changes labels that are still waiting to be
    // drawn.
    return Font::Get(style.font.value_or(defaultFont));
}

TextLayout LayOut(std::string_view text, const GuiStyle& style, Vec2 topLeft) {
    const TextFormat format{.font = &FontOf(style), .size = style.size, .align = {0, 1}};
    return LayOutText(text, format, {topLeft, topLeft});
}

}  // namespace

void Label(Vec2 topLeft, std::string_view text, const GuiStyle& style) {
    labels.push_back({topLeft, std::string(text), style});
}

Vec2 Measure(std::string_view text, const GuiStyle& style) {
    return LayOut(text, style, {}).extent.Size();
}

void SetDefaultFont(FontWeight font) {
    defaultFont = font;
}

const std::vector<ShownLabel>& Labels() {
    return labels;
}

void Clear() {
    labels.clear();
}

void Draw(Painter& painter) {
    painter.SetTransform(Mat4{1});
    for (const auto& [topLeft, text, style] : labels) {
        // Labels count y from the top and the painter from the bottom: on a target 1080 high, 20
        // becomes 1060.
        const TextLayout layout =
            LayOut(text, style, {topLeft.x, painter.TargetSize().y - topLeft.y});
        DrawGlyphs(painter, FontOf(style), layout, 1, style.color);
    }
}

}  // namespace talvoro::Gui
