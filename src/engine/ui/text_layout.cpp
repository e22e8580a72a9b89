/*
 * Decodes and measures the text once, in ems, then breaks it into lines and tries smaller sizes
 * until the block fits the box. Since the advances don't depend on the size, a smaller try only
 * breaks the lines again with a wider limit. The lines of the last try are then placed from the
 * top down.
 */
#include "engine/ui/text_layout.h"

#include <linebreak.h>

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace talvoro {
namespace {

constexpr float kShrinkStep = 0.95f;
// Shrinking stops at the first size at or below this share of the wanted one, which takes at most
// 32 steps of 0.95, whether or not the text fits by then.
constexpr float kSmallestShare = 0.2f;
constexpr float kBaselineBelowMiddle = 0.37f;  // ems; centres capitals and ideographs alike

struct Character {
    char32_t code;
    float advance;  // in ems
    char breakAfter;
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // in ems, without trailing spaces
};

bool IsBlank(char32_t code) {
    // Control characters such as a newline count as blank too, so they leave no glyph.
    return code <= U' ' || code == U'\u00A0' || code == U'\u3000';
}

std::vector<Character> Shape(std::string_view text, const Font& font) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::u32string codes = DecodeUtf8(text);
    const std::vector<utf32_t> units(codes.begin(), codes.end());
    // One entry per code point, telling whether a line may or must end after it.
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(units.data(), units.size(), nullptr, breaks.data());

    std::vector<Character> characters;
    for (size_t i = 0; i < codes.size(); ++i) {
        characters.push_back({codes[i], font.Advance(codes[i]), breaks[i]});
    }
    return characters;
}

// The longest run from `begin` that fits and ends at a break; a single word may be too wide.
Line TakeLine(const std::vector<Character>& characters, size_t begin, float limit) {
    Line line{begin, begin, 0};
    float pen = 0;
    float inked = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const Character& character = characters[i];
        pen += character.advance;
        if (!IsBlank(character.code)) inked = pen;
        // Gives up only once an earlier break is known, so a line is never empty and BreakLines
        // always moves on. With letters and spaces of 1 em and a limit of 5, "aaa bbb" passes the
        // limit at the second b and returns "aaa " with a width of 3.
        if (inked > limit && line.end > begin) break;

        // The end of the text counts as a forced break, so the last word is kept even without one
        // of its own.
        const bool forced =
            character.breakAfter == LINEBREAK_MUSTBREAK || i + 1 == characters.size();
        if (forced || character.breakAfter == LINEBREAK_ALLOWBREAK) line = {begin, i + 1, inked};
        if (forced) break;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Character>& characters, float limit) {
    std::vector<Line> lines;
    // Each line starts where the last one ended. Empty text gives no lines, and a newline at the
    // very end adds none.
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
        lines.push_back(TakeLine(characters, begin, limit));
    }
    return lines;
}

Vec2 SizeInEms(const std::vector<Line>& lines, float lineHeight) {
    Vec2 size{0, lineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

void PlaceLine(const std::vector<Character>& characters, const Line& line, Vec2 pen,
               TextLayout& layout) {
    for (size_t i = line.begin; i < line.end; ++i) {
        const Character& character = characters[i];
        if (!IsBlank(character.code)) layout.glyphs.push_back({character.code, pen});
        pen.x += character.advance * layout.size;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box) {
    const Vec2 room{box.Size().x > 0 ? box.Size().x : kInfinity,
                    box.Size().y > 0 ? box.Size().y : kInfinity};
    const std::vector<Character> characters =
        text.empty() ? std::vector<Character>{} : Shape(text, *format.font);

    TextLayout layout;
    std::vector<Line> lines;
    Vec2 size{};
    for (layout.size = format.size;; layout.size *= kShrinkStep) {
        lines = BreakLines(characters, format.wrap ? room.x / layout.size : kInfinity);
        size = SizeInEms(lines, format.lineHeight) * layout.size;
        const bool fits = size.x <= room.x && size.y <= room.y;
        if (fits || !format.shrink || layout.size <= format.size * kSmallestShare) break;
    }

    layout.lines = static_cast<int>(lines.size());
    // The free space is shared out by the alignment. In a box with no size it is minus the text's
    // size, so 0.5 centres the text on the box's position.
    layout.extent.min = box.min + (box.Size() - size) * format.align;
    layout.extent.max = layout.extent.min + size;
    // From the top of the block down to the middle of the first line, then on to its baseline: at
    // size 20 and a line height of 1.3 that is 13 + 7.4 = 20.4 units.
    float baseline =
        layout.extent.max.y - (format.lineHeight / 2 + kBaselineBelowMiddle) * layout.size;
    for (const Line& line : lines) {
        // Lines are aligned within the widest one, as the block itself is already aligned in the
        // box.
        const float indent = (size.x - line.width * layout.size) * format.align.x;
        PlaceLine(characters, line, {layout.extent.min.x + indent, baseline}, layout);
        baseline -= format.lineHeight * layout.size;
    }
    return layout;
}

}  // namespace talvoro
