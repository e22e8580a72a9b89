/*
 * Hands a fixed set of triangles to the painter, either as a scene listed them or as a grid cut
 * from a rectangle. OnCreate builds the grid only when no vertices were given, then checks the
 * indices, and Draw passes both lists on as they are.
 */
#include "engine/render/mesh.h"

#include "engine/render/codecs.h"

namespace talvoro {

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Extends<Renderer>();
    schema.Field("picture", &Mesh::picture);
    schema.Field("vertices", &Mesh::vertices);
    schema.Field("triangles", &Mesh::triangles);
    schema.Field("area", &Mesh::area);
    schema.Field("cells", &Mesh::cells);
    schema.Field("reach", &Mesh::reach);
}

void Mesh::Prepare() const {
    // Draw reads GetTexture(), which is the whole picture and not its patches, so that is the one
    // to ask for.
    if (picture) picture->Expect(Picture::Drawn::Whole);
}

void Mesh::OnCreate() {
    if (vertices.empty()) {
        // An area of no size falls back on the picture's own. With neither, the mesh stays empty
        // and still passes the check below.
        const Rect over = area.Size() == Vec2{} && picture ? picture->area : area;
        if (over.Size() != Vec2{})
            MakeGrid(over, static_cast<int>(cells.x), static_cast<int>(cells.y));
    }
    const auto stray = [&](int i) { return i < 0 || std::cmp_greater_equal(i, vertices.size()); };
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, stray)) {
        throw ContentError(Owner().Path() + ": the Mesh's triangles don't fit its vertices");
    }
}

void Mesh::MakeGrid(const Rect& over, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    vertices.clear();
    triangles.clear();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = static_cast<int>(vertices.size());
            // The vertex one row up. With 2 columns a row has 3 vertices, so above vertex 1 stands
            // vertex 4, which the next row adds.
            const int above = here + columns + 1;
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            vertices.push_back({{over.min + uv * over.Size(), 0}, uv});
            if (row < rows && column < columns) {
                triangles.insert(triangles.end(),
                                 {here, above, here + 1, here + 1, above, above + 1});
            }
        }
    }
    Reshaped();
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    const Vec3 margin{reach, reach, 0};
    return {bounds.min - margin, bounds.max + margin};
}

void Mesh::Draw(Painter& painter) {
    if (color.a <= 0) return;
    Texture* texture = picture ? picture->GetTexture().get() : nullptr;
    painter.Draw(vertices, triangles, {texture, material.get(), GetBlend()}, color);
}

}  // namespace talvoro
