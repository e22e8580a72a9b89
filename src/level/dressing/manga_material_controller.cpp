/*
 * Writes two blend values into two groups of materials. The materials are gathered once, at the
 * start, and from then on both the tick and the disabling go through Show.
 */
#include "level/dressing/manga_material_controller.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Leaves out empty references and renderers without a material, so Show can use every entry
// unchecked. The result may be shorter than the list given.
std::vector<MaterialRef> MaterialsOf(const std::vector<Ref<Renderer>>& renderers) {
    std::vector<MaterialRef> materials;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer && renderer->material) materials.push_back(renderer->material);
    }
    return materials;
}

}  // namespace

void MangaMaterialController::Describe(Schema<MangaMaterialController>& schema) {
    schema.Field("alphaBlendOut", &MangaMaterialController::alphaBlendOut);
    schema.Field("alphaBlendIn", &MangaMaterialController::alphaBlendIn);
    schema.Field("matForAlphaBlendOut", &MangaMaterialController::matForAlphaBlendOut);
    schema.Field("matForAlphaBlendIn", &MangaMaterialController::matForAlphaBlendIn);
    schema.Field("isUpdating", &MangaMaterialController::isUpdating);
}

void MangaMaterialController::OnStart() {
    matBlendOuts = MaterialsOf(matForAlphaBlendOut);
    matBlendIns = MaterialsOf(matForAlphaBlendIn);
}

void MangaMaterialController::OnTick() {
    // Once isUpdating is off, the materials keep the values written last.
    if (isUpdating) Show(alphaBlendOut, alphaBlendIn);
}

void MangaMaterialController::Show(float outgoing, float incoming) {
    // The outgoing group is written last, so a material in both groups ends with the outgoing
    // value.
    for (const MaterialRef& material : matBlendIns) material->SetFloat("_Transparent", incoming);
    for (const MaterialRef& material : matBlendOuts) material->SetFloat("_Transparent", outgoing);
}

}  // namespace talvoro
