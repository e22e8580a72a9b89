/*
 * Owns the texture and framebuffer that hold the drawn picture, and reads it back or saves it.
 * Framebuffer and Texture both go through FitToResolution, which makes sure of a context and gives
 * the texture new storage when the resolution has changed. `size` is brought up to date only
 * there, so ReadPixels and Save use it after that call.
 */
#include "engine/device/surface.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/device/window.h"

namespace talvoro::Surface {
namespace {

GLuint framebuffer = 0;
GLuint texture = 0;
PixelSize size;

// Leaves the renderer's bindings as it found them.
void FitToResolution() {
    EnsureContext();
    if (size == Display::Resolution()) return;
    size = Display::Resolution();

    GLint boundTexture = 0;
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // The new storage has no defined content, so the picture must be drawn again after a change of
    // resolution.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default filter wants mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindTexture(GL_TEXTURE_2D, boundTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer);
}

}  // namespace

void EnsureContext() {
    if (!Window::IsOpen()) Window::OpenOffscreen();
}

bool HasContext() {
    return Window::IsOpen();
}

unsigned Framebuffer() {
    FitToResolution();
    return framebuffer;
}

unsigned Texture() {
    FitToResolution();
    return texture;
}

std::vector<std::uint8_t> ReadPixels() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    const size_t width = size.width;
    // At four bytes a pixel the rows fit OpenGL's default pack alignment of 4, so there is no
    // padding between them.
    std::vector<std::uint8_t> rgba(width * size.height * 4);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    std::vector<std::uint8_t> rgb(width * size.height * 3);
    auto out = rgb.begin();
    // OpenGL's first row is the bottom one, so the copy starts from the last.
    for (int y = size.height - 1; y >= 0; --y) {
        for (size_t x = 0; x < width; ++x) {
            out = std::copy_n(&rgba[(y * width + x) * 4], 3, out);
        }
    }
    return rgb;
}

bool Save(const std::filesystem::path& file) {
    // Has to come before `size` is used below, since it may change it.
    const auto pixels = ReadPixels();
    std::error_code ignored;  // a folder that can't be made shows when the file is written
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Any other extension, ".jpeg" and ".JPG" too, gets PNG data.
    if (file.extension() == ".jpg") {
        return stbi_write_jpg(file.c_str(), size.width, size.height, 3, pixels.data(), 88) != 0;
    }
    return stbi_write_png(file.c_str(), size.width, size.height, 3, pixels.data(), 0) != 0;
}

}  // namespace talvoro::Surface
