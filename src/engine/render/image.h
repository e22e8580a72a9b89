#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace talvoro {

// A rectangle of pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    void Premultiply();
};

// WebP, or what stb_image reads; empty when it can't be read.
Image DecodeImage(std::string_view bytes);

}  // namespace talvoro
