#pragma once

#include "engine/scene/object.h"

namespace talvoro {

class Painter;

// Draws the graphics of `root` and of all below it, short of other canvases. `fromWorld` takes
// world positions to the painter's space, of which a unit is `pixelsPerUnit` on screen.
void DrawUiTree(Painter& painter, const Object& root, const Mat4& fromWorld, Color tint = {},
                float pixelsPerUnit = 1);

}  // namespace talvoro
