/*
 * Holds what renderers share: their described fields, a private copy of the material, and the
 * world box under which RendererIndex files them.
 */
#include "engine/render/renderer.h"

#include "engine/render/codecs.h"
#include "engine/render/renderer_index.h"

namespace talvoro {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("order", &Renderer::order);
    schema.Field("color", &Renderer::color);
    schema.Field("material", &Renderer::material);
    schema.Field("additive", &Renderer::additive);
}

const MaterialRef& Renderer::OwnMaterial() {
    // Assigning another material afterwards makes the two differ, so the next call copies again.
    if (!material || material != own_) {
        own_ = material = material ? material->Copy() : std::make_shared<Material>();
    }
    return material;
}

Bounds Renderer::WorldBounds() const {
    const Mat4& matrix = Owner().Matrix();  // read in any case, so that the next move is heard of
    const Bounds local = LocalBounds();
    if (InWorldSpace()) return local;
    const Vec3 centre = matrix * Vec4(local.Centre(), 1);
    const Vec3 half = local.Size() * 0.5f;
    // Taking absolute values covers every corner of the turned box: a half size of (2, 1, 0)
    // turned by 90 degrees reaches (1, 2, 0).
    const Vec3 reach = glm::abs(Vec3(matrix[0]) * half.x) + glm::abs(Vec3(matrix[1]) * half.y) +
                       glm::abs(Vec3(matrix[2]) * half.z);
    return {centre - reach, centre + reach};
}

void Renderer::Reshaped() {
    RendererIndex::Get().Touch(*this);
}

void Renderer::OnEnable() {
    Reshaped();
}

void Renderer::OnDisable() {
    RendererIndex::Get().Remove(*this);
}

}  // namespace talvoro
