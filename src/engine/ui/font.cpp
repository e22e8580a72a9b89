/*
 * Loads a primary and a fallback face with FreeType, and gives the advance and the coverage of
 * single characters. Both go through the same Find, so they agree on the face. The first Get makes
 * the fonts of both weights, and they live until the program exits. Rasterise changes the size of
 * a face that all users of the font share, so it must not run on two threads at once.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/content.h"

namespace talvoro {
namespace {

// The fallback has one weight only; its strokes are widened by this much to stand beside bold.
constexpr float kFallbackBoldening = 0.022f;  // ems

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face primary = nullptr;
    FT_Face fallback = nullptr;
    bool bold = false;

    // The library owns the faces and frees them with itself. This also runs when Font's
    // constructor throws, so a missing file leaks nothing.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(std::string_view file) const {
        const std::string name = "fonts/" + std::string(file);
        const std::string path = content::Locate(name).value_or("");
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw ContentError(name + ": can't be read as a font");
        }
        return face;
    }

    // The primary face wins if it has the character. When neither has it the index is 0, which is
    // the fallback's glyph for missing characters.
    std::pair<FT_Face, FT_UInt> Find(char32_t code) const {
        if (const FT_UInt glyph = FT_Get_Char_Index(primary, code)) return {primary, glyph};
        return {fallback, FT_Get_Char_Index(fallback, code)};
    }
};

Font::Font(FontWeight weight) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("FreeType won't start");
    faces_->bold = weight == FontWeight::Bold;
    faces_->primary = faces_->Open(faces_->bold ? "bold.ttf" : "regular.ttf");
    faces_->fallback = faces_->Open("fallback.ttf");
}

Font::~Font() = default;

const Font& Font::Get(FontWeight weight) {
    static const Font regular(FontWeight::Regular);
    static const Font bold(FontWeight::Bold);
    return weight == FontWeight::Bold ? bold : regular;
}

float Font::Advance(char32_t code) const {
    // Control characters such as a line break take no room.
    if (code < U' ') return 0;
    const auto [face, glyph] = faces_->Find(code);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 1024 at 2048 units per em is 0.5 em. If the call
    // fails, the advance stays 0.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Font::Rasterise(char32_t code, int pixelsPerEm) const {
    const auto [face, glyph] = faces_->Find(code);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Without embedded bitmaps the glyph arrives as an outline, which the widening below needs.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (faces_->bold && face == faces_->fallback) {
        // Outlines count in 64ths of a pixel: at 100 pixels per em, 0.022 * 100 * 64 = 140.8
        // becomes 141. Advance doesn't include this.
        FT_Outline_Embolden(&face->glyph->outline,
                            std::lround(kFallbackBoldening * static_cast<float>(pixelsPerEm) * 64));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       {face->glyph->bitmap_left, face->glyph->bitmap_top},
                       {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch may be larger than the width, so rows are copied one by one and end up tightly
        // packed. A blank glyph has no rows and leaves the coverage empty.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace talvoro
