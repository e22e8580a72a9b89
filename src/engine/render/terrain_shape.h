#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

// A point of a terrain's outline as it is drawn, with the edge that leads on to the next.
struct TerrainCorner {
    Vec2 at{};
    Vec2 outwards{};  // one unit off both edges that meet here, unless they meet too sharply
    float along = 0;  // the length of the outline up to here
    bool standable = false;
    bool buried = false;  // the edge on to the next lies under other ground, and isn't drawn
};

// Whether other ground covers a point of the outline.
using CoveredFn = std::function<bool(Vec2)>;

// The outline anticlockwise, in short edges, starting where a standable run starts; the last
// corner is the first again. What can be stood on stays exactly where it is, and the rest strays
// by up to `roughness`, but for the edges that `covered` buries, which stay straight so as to
// meet the ground that covers them. Empty when the points enclose nothing.
std::vector<TerrainCorner> CutOutline(std::span<const Vec2> points, float roughness,
                                      const CoveredFn& covered = {});

// Whether a point lies within a polygon.
bool Encloses(std::span<const Vec2> polygon, Vec2 point);

// The part of a polygon within a rectangle. Its pieces may be joined by edges of no width.
std::vector<Vec2> ClipPolygon(std::vector<Vec2> polygon, const Rect& to);

// Covers any polygon with upright trapezoids, and adds the four corners of each to `quads`.
void FillPolygon(std::span<const Vec2> polygon, std::vector<Vec2>& quads);

// From 0 to below 1, and always the same for the same place.
float NoiseAt(Vec2 place, int salt = 0);

}  // namespace talvoro
