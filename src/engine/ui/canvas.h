#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace talvoro {

class Painter;

// The root of a piece of UI on the screen. Its origin is the middle of the screen, and its units
// are such that 960 x 540 just fits: that much is safe on every display, and the rest is reached
// with anchors. What is below it is drawn in tree order, later siblings on top.
class Canvas : public Component {
public:
    static constexpr int kOrder = kEngineOrder;
    static constexpr Vec2 kSafeSize{960, 540};

    int order = 0;  // higher is on top; see docs/ui.md for the orders in use

    static void Describe(Schema<Canvas>& schema);

    static float PixelsPerUnit();
    static Rect ScreenRect();  // the whole screen, in canvas units

    // The running canvases, the lowest first.
    static std::vector<Ref<Canvas>> All();

    // From the world positions of the objects below it to pixels.
    Mat4 WorldToPixels() const;

    void OnEnable() override;
    void OnDisable() override;
};

// Between the pixels of the screen and the space of an object on a canvas; nothing for any other.
std::optional<Vec2> ToPixels(const Object& object, Vec2 localPoint = {});
std::optional<Vec2> FromPixels(const Object& object, Vec2 pixels);

// Draws every canvas with a painter that works in pixels.
void DrawCanvases(Painter& painter);

}  // namespace talvoro
