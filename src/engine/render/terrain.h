#pragma once

#include <map>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_chunk.h"

namespace talvoro {

// Draws the outline of the PolygonCollider on its object as ground. Its triangles are made square
// by square as they come into view, and dropped behind, so a long outline costs what a short does.
class Terrain : public Renderer {
public:
    Node palette;
    Node style = Node::Scalar("earth");  // a file of content/data/terrain
    bool edge = true;                    // what can be stood on has the bright edge
    std::optional<Color> fill;  // in place of the style's colours, for rock in the background
    bool ghost = false;         // ground of the other world: a dotted outline, not solid
    bool joins = false;         // stays put, though what holds it might move: joins lookalikes

    static void Describe(Schema<Terrain>& schema);

    Bounds LocalBounds() const override { return bounds_; }
    void Draw(Painter& painter) override;
    void Prepare() const override;
    void OnCreate() override;
    void OnInvisible() override;
    // How many squares of ground it has built, each near a view when it was.
    std::size_t SquaresBuilt() const { return built_; }

private:
    using Square = std::pair<int, int>;

    void Dress();
    bool LooksLike(const Terrain& other) const;
    bool StaysPut() const;
    std::vector<std::vector<Vec2>> CoveringLookalikes() const;
    std::vector<const TerrainChunk*> ChunksIn(const Rect& area);

    Bounds bounds_;
    TerrainLook look_;
    float roughness_ = 0;
    MaterialRef body_;
    std::vector<TerrainCorner> outline_;
    std::map<Square, TerrainChunk> chunks_;
    std::size_t built_ = 0;
};

// Active, and nothing on it or above it but renderers and colliders: anything else might move it or
// take it away.
bool IsFixed(const Object& ground);

}  // namespace talvoro
