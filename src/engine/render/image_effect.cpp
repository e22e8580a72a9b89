/*
 * Pairs a framebuffer with its size in pixels, so that binding one always sets the viewport to
 * match. Filling binds first, then draws a single quad.
 */
#include "engine/render/image_effect.h"

#include <GLES3/gl3.h>

#include "engine/device/surface.h"
#include "engine/render/painter.h"

namespace talvoro {

Target Target::Screen() {
    Surface::EnsureContext();
    return {Surface::Framebuffer(), Display::Resolution().ToVec2()};
}

Target Target::Of(RenderTexture& texture) {
    return {texture.Framebuffer(), {texture.Width(), texture.Height()}};
}

Target Target::Of(RenderTexture& texture, std::int64_t drawing) {
    return {texture.Framebuffer(drawing), {texture.Width(), texture.Height()}};
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
}

void Target::Fill(Texture& source, const Material& material) const {
    Bind();
    Painter painter(Mat4(1), size);
    // With the identity as projection, corners from -1 to 1 reach the edges of the viewport
    // whatever its size.
    painter.DrawQuad({{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}, {}, {&source, &material, Blend::Opaque});
}

}  // namespace talvoro
