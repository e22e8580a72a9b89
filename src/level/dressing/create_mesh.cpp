/*
 * Turns a flat picture into a grid that a shader can bend. OnCreate takes what it needs from the
 * sprite, removes it and then works in a fixed order: GetTextureSize supplies the size that
 * Generate builds the grid from, Generate works out the colours that VerticesColors copies to the
 * mesh, and ResetTrigger fits the touch volume last. The vertex colours carry the sway weights,
 * and the material carries the wind and the bend.
 */
#include "level/dressing/create_mesh.h"

#include "engine/physics/volumes.h"
#include "engine/render/codecs.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "level/dressing/sway_control.h"

namespace talvoro {

void CreateMesh::Describe(Schema<CreateMesh>& schema) {
    schema.Field("xNum", &CreateMesh::xNum);
    schema.Field("yNum", &CreateMesh::yNum);
    schema.Field("xSizePercent", &CreateMesh::xSizePercent);
    schema.Field("ySizePercent", &CreateMesh::ySizePercent);
    schema.Field("uvOffsetX", &CreateMesh::uvOffsetX);
    schema.Field("uvOffsetY", &CreateMesh::uvOffsetY);
    schema.Field("oscillationX", &CreateMesh::oscillationX);
    schema.Field("oscillationY", &CreateMesh::oscillationY);
    schema.Field("touchRotation", &CreateMesh::touchRotation);
    schema.Field("material", &CreateMesh::material);
    schema.Field("swayPower", &CreateMesh::swayPower);
    schema.Field("m_Sprite", &CreateMesh::m_Sprite);
    schema.Field("_mode", &CreateMesh::_mode);
    schema.Field("_color", &CreateMesh::_color);
    schema.Field("openCollider", &CreateMesh::openCollider);
    schema.Field("X", &CreateMesh::X);
    schema.Field("Y", &CreateMesh::Y);
    schema.Field("Wind", &CreateMesh::Wind);
    schema.Field("WindFrequency", &CreateMesh::WindFrequency);
}

void CreateMesh::OnCreate() {
    const Ref<Sprite> sprite = Get<Sprite>();
    // Without a picture there is nothing to build, and the sprite is left in place.
    if (sprite && !sprite->picture) return SetEnabled(false);

    _renderer = Get<Mesh>() ? Get<Mesh>() : Owner().Add<Mesh>();
    if (!material) material = std::make_shared<Material>("Custom/MeshSway");
    if (sprite) {
        m_Sprite = sprite->picture;
        _color = sprite->color;
        _renderer->order = sprite->order;
        _renderer->additive = sprite->additive;
        material->SetFloat("_FlipX", sprite->flipX ? 1 : 0);
        material->SetFloat("_FlipY", sprite->flipY ? 1 : 0);
        // Removed only after its picture, colour, order and flips have been copied. An object
        // without a sprite uses m_Sprite and _color as they were set.
        sprite->RemoveNow();
    }
    _renderer->material = material;
    _renderer->picture = m_Sprite;
    GetTextureSize();
    Generate();
    VerticesColors();
    _control = Get<SwayControl>();
    if (_control) _control->simpleSwayMaterial = material;
    ResetTrigger();
}

void CreateMesh::OnStart() {
    if (material) SetWind(*material);
}

void CreateMesh::GetTextureSize() {
    const Vec2 size = m_Sprite ? m_Sprite->Size() : Vec2(1);
    xSize = size.x;
    ySize = size.y;
    material->SetFloat("_scaleX", X);
    material->SetFloat("_scaleY", Y);
    material->SetColor("_Color", _color);
}

void CreateMesh::Generate() {
    // At least one cell each way, because Weight divides by these counts.
    xNum = std::max(xNum, 1);
    yNum = std::max(yNum, 1);
    // The height's share counts twice in how tall the grid is, but once in where it starts.
    const Vec2 size{xSize * xSizePercent, ySize * ySizePercent};
    const Vec2 corner = size * -0.5f;
    _renderer->reach = std::max(size.x, size.y) / 2;
    // With a picture 2 high and ySizePercent 0.5, size.y is 1: the grid starts at -0.5 and rises
    // by 1 * 0.5, so it ends at 0.
    _renderer->MakeGrid({corner, corner + size * Vec2(1, ySizePercent)}, xNum, yNum);

    vertices.clear();
    colors.clear();
    for (int k = 0; Vertex & vertex : _renderer->vertices) {
        // Each row has one vertex more than it has cells. With xNum at 20, vertex 45 is in column
        // 45 % 21 = 3 of row 45 / 21 = 2.
        const float weight = Weight(k % (xNum + 1), k / (xNum + 1));
        vertex.uv += Vec2(uvOffsetX, uvOffsetY);
        vertices.push_back(vertex.position);
        colors.push_back({touchRotation, 0, weight * oscillationX, weight * oscillationY});
        ++k;
    }
}

float CreateMesh::Weight(int column, int row) const {
    const bool upright = _mode == SwayMode::Bottom || _mode == SwayMode::Top;
    const int count = upright ? yNum : xNum;
    int away = upright ? row : column;
    if (_mode == SwayMode::Top || _mode == SwayMode::Right) away = count - away;
    // Zero on the edge that holds still, growing with the square of the distance from it. Over 20
    // rows, the tenth weighs 100 / 2000 = 0.05 and the far edge 400 / 2000 = 0.2.
    return static_cast<float>(away * away) / static_cast<float>(count * 100);
}

void CreateMesh::VerticesColors() {
    for (std::size_t k = 0; k < colors.size(); ++k) _renderer->vertices[k].color = colors[k];
}

void CreateMesh::ResetTrigger() {
    box = Get<BoxVolume>();
    // Without touch there is no use for a volume or for the sway control, so only the wind
    // settings are passed on. _control must have been looked up before this point.
    if (!openCollider) {
        if (box) box->RemoveNow();
        if (_control) _control->SetEnabled(false);
        SetWind(*_renderer->OwnMaterial());
        return;
    }
    const auto fit = [this](BoxVolume& volume) {
        volume.isTrigger = true;
        volume.size = {xSizePercent * xSize, ySizePercent * ySize, 2};
        volume.center = {};
    };
    if (box) {
        fit(*box);
        // An existing volume has to be rebuilt after its size changes, while a new one is given
        // its size as it is added.
        box->Reshape();
    } else {
        box = Owner().Add<BoxVolume>(fit);
    }
}

void CreateMesh::SetWind(Material& target) const {
    target.SetFloat("_BendPower", swayPower);
    target.SetVector("_Wind_3d", Wind);
    target.SetFloat("_WindFrequency", WindFrequency);
}

}  // namespace talvoro
