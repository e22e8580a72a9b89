/*
 * Lays the text out when it is first needed and keeps the result, which drawing and other callers
 * share until an input changes.
 */
#include "engine/ui/ui_text.h"

#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/glyph_atlas.h"

namespace talvoro {

void UiText::Describe(Schema<UiText>& schema) {
    schema.Extends<Graphic>();
    schema.Field("text", &UiText::text);
    schema.Field("size", &UiText::size);
    schema.Field("weight", &UiText::weight);
    schema.Field("align", &UiText::align);
    schema.Field("lineHeight", &UiText::lineHeight);
    schema.Field("wrap", &UiText::wrap);
    schema.Field("shrink", &UiText::shrink);
    schema.Field("shadow", &UiText::shadow);
}

const TextLayout& UiText::Layout() {
    const Ref<Area> area = Get<Area>();
    // Without an area the empty box sets no limit, and the text is aligned to the object's own
    // origin.
    const Rect box = area ? area->LocalRect() : Rect{};
    const TextFormat format{&Font::Get(weight), size, lineHeight, align, wrap, shrink};
    // The fields are public and can change without notice, so each call compares them with those
    // of the last layout.
    if (text != setText_ || format != setFormat_ || box.min != setBox_.min ||
        box.max != setBox_.max) {
        layout_ = LayOutText(text, format, box);
        setText_ = text;
        setFormat_ = format;
        setBox_ = box;
    }
    return layout_;
}

void UiText::Draw(Painter& painter, Color tint, float pixelsPerUnit) {
    const Font& font = Font::Get(weight);
    const TextLayout& layout = Layout();
    // Shadows go first to lie under all the glyphs. They fade with the text: 0.55 under a tint of
    // 0.5 gives 0.275.
    if (shadow.a > 0) DrawGlyphShadows(painter, font, layout, shadow.WithAlpha(shadow.a * tint.a));
    DrawGlyphs(painter, font, layout, pixelsPerUnit, tint);
}

}  // namespace talvoro
