/*
 * Fills the target through the assigned material. Apply dereferences it unchecked and relies on
 * HasWork having been true.
 */
#include "cat/camera/material_effects.h"

#include "engine/render/codecs.h"

namespace talvoro {

void MaterialEffect::Describe(Schema<MaterialEffect>& schema) {
    schema.Field("curMaterial", &MaterialEffect::curMaterial);
}

void MaterialEffect::Apply(Texture& source, const Target& target) {
    target.Fill(source, *curMaterial);
}

}  // namespace talvoro
