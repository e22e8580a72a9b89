#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

enum class FontWeight { Regular, Bold };
constexpr std::string_view EnumNames(FontWeight) {
    return "Regular, Bold";
}

// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vec2 topLeft{};  // from the pen, in pixels, y up
    std::vector<uint8_t> coverage;
};

// The game's typeface in one weight, backed by a second one for Chinese and Japanese.
// It needs no display. Lengths are in ems.
class Font {
public:
    static const Font& Get(FontWeight weight);
    ~Font();

    float Advance(char32_t code) const;
    GlyphBitmap Rasterise(char32_t code, int pixelsPerEm) const;

private:
    struct Faces;

    explicit Font(FontWeight weight);

    std::unique_ptr<Faces> faces_;
};

}  // namespace talvoro
