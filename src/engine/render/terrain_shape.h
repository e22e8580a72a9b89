#pragma once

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
    bool joined = false;  // the side that leads on lies inside other ground, so it isn't drawn
};

// The outline anticlockwise, in short edges, starting where a standable run starts; the last
// corner is the first again. What can be stood on stays exactly where it is, and the rest strays
// by up to `roughness`. Empty when the points enclose nothing.
std::vector<TerrainCorner> CutOutline(std::span<const Vec2> points, float roughness);

// Marks the sides (not what can be stood on) that run inside one of `others`, where two grounds
// of one look overlap and their seam would show.
void MarkJoins(std::span<TerrainCorner> outline, std::span<const std::vector<Vec2>> others);

// The part of a polygon within a rectangle. Its pieces may be joined by edges of no width.
std::vector<Vec2> ClipPolygon(std::vector<Vec2> polygon, const Rect& to);

// Covers any polygon with upright trapezoids, and adds the four corners of each to `quads`.
void FillPolygon(std::span<const Vec2> polygon, std::vector<Vec2>& quads);

// From 0 to below 1, and always the same for the same place.
float NoiseAt(Vec2 place, int salt = 0);

}  // namespace talvoro
