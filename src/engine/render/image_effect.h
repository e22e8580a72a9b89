#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

// Where drawing goes.
struct Target {
    unsigned framebuffer = 0;
    Vec2 size{};

    static Target Screen();
    static Target Of(RenderTexture& texture);
    // A camera's target in drawing number `drawing` (see RenderTexture::lags).
    static Target Of(RenderTexture& texture, std::int64_t drawing);

    void Bind() const;
    // Fills it with a texture drawn through a material.
    void Fill(Texture& source, const Material& material) const;
};

// Works on the picture of the camera on the same object, after it is drawn. Effects run in the
// order of their components.
class ImageEffect : public Component {
public:
    // An effect with nothing to do costs no pass.
    virtual bool HasWork() const = 0;
    virtual void Apply(Texture& source, const Target& target) = 0;
};

}  // namespace talvoro
