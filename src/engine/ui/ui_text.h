#pragma once

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace talvoro {

// Text set in its object's area, or aligned to the object's position when there is none.
class UiText : public Graphic {
public:
    std::string text;
    float size = 24;
    FontWeight weight = FontWeight::Bold;
    Vec2 align{0.5f, 0.5f};  // 0 is left or bottom, 1 right or top
    float lineHeight = 1.3f;
    bool wrap = true;
    bool shrink = true;                        // set smaller until it fits
    Color shadow{0.06f, 0.03f, 0.12f, 0.55f};  // none when clear

    static void Describe(Schema<UiText>& schema);

    // How the present text is set. Needs no display.
    const TextLayout& Layout();

    void Draw(Painter& painter, Color tint, float pixelsPerUnit) override;

private:
    TextLayout layout_;
    std::string setText_;
    TextFormat setFormat_;
    Rect setBox_;
};

}  // namespace talvoro
