#pragma once

#include "engine/render/image_effect.h"

namespace talvoro {

// Draws the camera's picture through a material; with none, the picture stays as it is.
class MaterialEffect : public ImageEffect {
public:
    MaterialRef curMaterial;

    static void Describe(Schema<MaterialEffect>& schema);

    bool HasWork() const override { return curMaterial != nullptr; }
    void Apply(Texture& source, const Target& target) override;
};

// The boss-room peek switches from the first of these to the second.
class OnCamRendererPreview : public MaterialEffect {};
class OnCamBossRoom : public MaterialEffect {};

// Only holds its material.
class OnCameraRenderer : public MaterialEffect {
public:
    bool HasWork() const override { return false; }
};

}  // namespace talvoro
