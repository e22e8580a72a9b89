#pragma once

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace talvoro {

// Draws triangles. A scene file lists them, or gives an `area` to be cut into a grid of `cells`.
class Mesh : public Renderer {
public:
    const Picture* picture = nullptr;  // none: the material's main texture, or plain colours
    std::vector<Vertex> vertices;      // call Reshaped() after moving them
    std::vector<int> triangles;        // three vertex numbers each
    Rect area;
    Vec2 cells{1, 1};
    float reach = 0;  // how far its shader may move a vertex

    static void Describe(Schema<Mesh>& schema);

    // Row by row from the bottom left, with texture coordinates from 0 to 1.
    void MakeGrid(const Rect& over, int columns, int rows);

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void Prepare() const override;
    void OnCreate() override;
};

}  // namespace talvoro
