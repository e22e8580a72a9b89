#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

class Font;

// How a text is set in its box. Lengths are in the box's own units.
struct TextFormat {
    const Font* font = nullptr;
    float size = 24;          // the height of an em
    float lineHeight = 1.3f;  // in ems
    Vec2 align{0.5f, 0.5f};   // 0 is left or bottom, 1 right or top
    bool wrap = true;
    bool shrink = true;  // set smaller until it fits, so that no language is cut off

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 pen{};  // on the baseline
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the spaces
    float size = 0;                   // the size used, after any shrinking
    int lines = 0;
    Rect extent;
};

// Sets UTF-8 text in a box, breaking lines by the Unicode rules. A side of the box with no length
// is no limit: the text is only aligned to it.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box);

}  // namespace talvoro
