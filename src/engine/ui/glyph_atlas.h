#pragma once

#include "engine/core/math.h"
#include "engine/ui/text_layout.h"

namespace talvoro {

class Painter;

// Draws laid-out text through the painter's transform, from glyphs that are rasterised on demand
// for the size they have on screen. `pixelsPerUnit` says how large a unit of the layout is there.
void DrawGlyphs(Painter& painter, const Font& font, const TextLayout& layout, float pixelsPerUnit,
                Color color);

// The same glyphs, blurred and a little lower.
void DrawGlyphShadows(Painter& painter, const Font& font, const TextLayout& layout, Color color);

}  // namespace talvoro
