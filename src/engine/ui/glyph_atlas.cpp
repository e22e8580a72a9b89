#include "engine/ui/glyph_atlas.h"

#include <array>
#include <deque>
#include <map>
#include <tuple>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace talvoro {
namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 2;

// Text that grows or shrinks passes through few sizes, and none is scaled down by much.
constexpr std::array kSizes{10, 12, 14, 16, 18, 20, 22, 24,  28, 32,
                            36, 42, 48, 56, 64, 80, 96, 128, 176};

// A shadow has no detail, so one size serves for all.
constexpr int kShadowSize = 32;
constexpr int kShadowRadius = 2;      // pixels, of each of two blurs
constexpr float kShadowDrop = 0.06f;  // ems

struct Glyph {
    Texture* page = nullptr;
    Rect area;  // in ems from the pen
    Rect uv;
};

// A box blur that leaves the bitmap larger by the radius on every side.
GlyphBitmap Blurred(const GlyphBitmap& sharp, int radius) {
    GlyphBitmap soft{sharp.width + 2 * radius,
                     sharp.height + 2 * radius,
                     sharp.topLeft + Vec2{-radius, radius},
                     {}};
    const int span = 2 * radius + 1;
    for (int y = 0; y < soft.height; ++y) {
        for (int x = 0; x < soft.width; ++x) {
            int sum = 0;
            for (int v = std::max(0, y - span + 1); v <= std::min(y, sharp.height - 1); ++v) {
                for (int u = std::max(0, x - span + 1); u <= std::min(x, sharp.width - 1); ++u) {
                    sum += sharp.coverage[v * sharp.width + u];
                }
            }
            // A little above the mean, or the shadow of a thin stroke fades to nothing.
            soft.coverage.push_back(
                static_cast<uint8_t>(std::min(255, sum * 4 / (3 * span * span))));
        }
    }
    return soft;
}

class Atlas {
public:
    const Glyph& Get(const Font& font, char32_t code, int size, bool shadow) {
        const auto [entry, fresh] = glyphs_.try_emplace({&font, code, size, shadow});
        if (fresh) {
            GlyphBitmap bitmap = font.Rasterise(code, size);
            if (shadow) bitmap = Blurred(Blurred(bitmap, kShadowRadius), kShadowRadius);
            entry->second = Store(bitmap, static_cast<float>(size));
        }
        return entry->second;
    }

private:
    // Fills each page in rows.
    PixelRect Reserve(int width, int height) {
        if (x_ + width + kGap > kPageSize) {
            x_ = kGap;
            y_ += rowHeight_ + kGap;
            rowHeight_ = 0;
        }
        if (pages_.empty() || y_ + height + kGap > kPageSize) {
            pages_.emplace_back(kPageSize, kPageSize, Texture::Format::Coverage);
            x_ = y_ = kGap;
            rowHeight_ = 0;
        }
        const PixelRect place{x_, y_, width, height};
        x_ += width + kGap;
        rowHeight_ = std::max(rowHeight_, height);
        return place;
    }

    Glyph Store(const GlyphBitmap& bitmap, float size) {
        const PixelRect place = Reserve(bitmap.width, bitmap.height);
        if (!bitmap.coverage.empty()) pages_.back().Write(place, bitmap.coverage);

        // With a pixel of the empty gap all round, so that edges fade out and are not cut.
        const Vec2 low{-1, -bitmap.height - 1};
        const Vec2 high{bitmap.width + 1, 1};
        const Vec2 corner{place.x, kPageSize - place.y};
        return {&pages_.back(),
                {(bitmap.topLeft + low) / size, (bitmap.topLeft + high) / size},
                {(corner + low) / float{kPageSize}, (corner + high) / float{kPageSize}}};
    }

    std::map<std::tuple<const Font*, char32_t, int, bool>, Glyph> glyphs_;
    std::deque<Texture> pages_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
};

void Draw(Painter& painter, const Font& font, const TextLayout& layout, int size, bool shadow,
          Color color) {
    // Never destroyed: by then the graphics device is gone.
    static Atlas& atlas = *new Atlas;
    const Vec2 offset{0, shadow ? -kShadowDrop * layout.size : 0};
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& glyph = atlas.Get(font, placed.code, size, shadow);
        const Vec2 pen = placed.pen + offset;
        painter.DrawQuad({pen + glyph.area.min * layout.size, pen + glyph.area.max * layout.size},
                         glyph.uv, color, {.texture = glyph.page});
    }
}

}  // namespace

void DrawGlyphs(Painter& painter, const Font& font, const TextLayout& layout, float pixelsPerUnit,
                Color color) {
    const auto size =
        std::lower_bound(kSizes.begin(), kSizes.end() - 1, layout.size * pixelsPerUnit - 0.5f);
    Draw(painter, font, layout, *size, false, color);
}

void DrawGlyphShadows(Painter& painter, const Font& font, const TextLayout& layout, Color color) {
    Draw(painter, font, layout, kShadowSize, true, color);
}

}  // namespace talvoro
