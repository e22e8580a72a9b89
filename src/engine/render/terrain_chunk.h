#pragma once

#include <array>

#include "engine/render/painter.h"
#include "engine/render/terrain_shape.h"

namespace talvoro {

// A terrain's style in the colours of one palette.
struct TerrainLook {
    const Picture* fill = nullptr;   // repeats over the body
    const Picture* top = nullptr;    // repeats along what can be stood on
    const Picture* end = nullptr;    // finishes that on the left, and mirrored on the right
    const Picture* tufts = nullptr;  // a row of squares, scattered along the top
    Color rim;
    Color shadow;
    float topStep = 1;  // the top may end at any multiple of this
    float tuftShare = 0;
    bool ghost = false;  // `top` goes all the way round, and there is little else
};

// The triangles of one square of a terrain, by layer from back to front.
struct TerrainChunk {
    static constexpr float kSize = 8;
    static constexpr float kOverhang = 1.5f;  // how far they may reach out of the square

    enum Layer { Body, Rim, Tufts, Top, Ends, kLayerCount };

    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<Index> indices;

        void AddQuad(const std::array<Vertex, 4>& corners);
    };

    TerrainChunk(std::span<const TerrainCorner> outline, const TerrainLook& look,
                 const Rect& square);

    std::array<Triangles, kLayerCount> layers;
};

}  // namespace talvoro
