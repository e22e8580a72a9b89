#pragma once

#include "engine/render/image_effect.h"

namespace talvoro {

// Lets what is bright glow over its surroundings.
class Bloom : public ImageEffect {
public:
    float threshold = 0.25f;  // only what is brighter glows
    float intensity = 0.75f;
    float blurSize = 1;
    int blurIterations = 1;

    static void Describe(Schema<Bloom>& schema);

    bool HasWork() const override { return intensity > 0 && threshold < 1; }
    void Apply(Texture& source, const Target& target) override;

private:
    Material pick_{"bloom_bright"};
    Material blur_{"blur"};
    Material add_{"bloom_add"};
    std::unique_ptr<RenderTexture> bright_;
    std::unique_ptr<RenderTexture> across_;
    std::unique_ptr<RenderTexture> glow_;
};

}  // namespace talvoro
