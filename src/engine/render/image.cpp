/*
 * Turns the bytes of an encoded picture into rows of four-byte pixels. WebP is tried first, and
 * whatever that refuses goes to stb_image. A failure on either way gives an image without pixels,
 * which is how the first way tells the second to try.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <webp/decode.h>

namespace talvoro {
namespace {

Image DecodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Image image;
    if (!WebPGetInfo(data, bytes.size(), &image.width, &image.height)) return {};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const bool whole = WebPDecodeRGBAInto(data, bytes.size(), image.pixels.data(),
                                          image.pixels.size(), image.width * 4) != nullptr;
    // Pixels were already sized for the decoder, so a failed decode has to drop them or it would
    // pass for a picture.
    if (!whole) return {};
    return image;
}

}  // namespace

void Image::Premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, not 156.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

Image DecodeImage(std::string_view bytes) {
    if (Image webp = DecodeWebp(bytes); !webp.pixels.empty()) return webp;
    Image image;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &image.width,
                                          &image.height, nullptr, 4);
    if (!data) return {};
    image.pixels.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace talvoro
