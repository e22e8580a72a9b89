/*
 * Compresses four-byte pixels with stb_dxt and decodes them again on the CPU. ToBlocks gathers
 * each square of pixels into a small buffer for the compressor; FromBlocks goes the other way,
 * with Unpack filling such a buffer. Both visit the blocks row by row and move one pointer on by a
 * block each time, so their loops must agree with BlockBytes on the count.
 */
#include "engine/render/blocks.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace talvoro {
namespace {

constexpr int kSide = 4;
constexpr std::size_t kBlock = 16;

// Rounds up: 5 pixels take (5 + 3) / 4 = 2 blocks.
int Blocks(int pixels) {
    return (pixels + kSide - 1) / kSide;
}

// Repeats the top bits of each channel below it, so that full stays full: 31 becomes 248 | 7 =
// 255, where a shift alone would stop at 248.
std::array<int, 3> FromWord(unsigned word) {
    const unsigned red = (word >> 11) & 31;
    const unsigned green = (word >> 5) & 63;
    const unsigned blue = word & 31;
    return {static_cast<int>((red << 3) | (red >> 2)),
            static_cast<int>((green << 2) | (green >> 4)),
            static_cast<int>((blue << 3) | (blue >> 2))};
}

// One block into the pixels of its square, as the device reads it.
void Unpack(const std::uint8_t* block, std::array<std::uint8_t, kBlock * 4>& square) {
    std::array<int, 8> alphas{block[0], block[1]};
    // The order of the two stored alphas picks the scale. 255 and 0 get six steps between them,
    // the first (6 * 255 + 0) / 7 = 218. Otherwise, equal ones included, there are four steps, and
    // the last two places hold 0 and 255.
    if (alphas[0] > alphas[1]) {
        for (int i = 1; i < 7; ++i) alphas[i + 1] = ((7 - i) * alphas[0] + i * alphas[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i) alphas[i + 1] = ((5 - i) * alphas[0] + i * alphas[1]) / 5;
        alphas[6] = 0;
        alphas[7] = 255;
    }
    // Three bits a pixel, low byte first, make 48 bits, too many for a 32-bit integer.
    std::uint64_t alphaSteps = 0;
    for (int i = 0; i < 6; ++i) alphaSteps |= std::uint64_t{block[2 + i]} << (8 * i);

    std::array<std::array<int, 3>, 4> colours{FromWord(block[8] | (block[9] << 8)),
                                              FromWord(block[10] | (block[11] << 8))};
    // The order of the two colours has no meaning here, unlike that of the alphas: the mixes are
    // always in thirds.
    for (int channel = 0; channel < 3; ++channel) {
        colours[2][channel] = (2 * colours[0][channel] + colours[1][channel]) / 3;
        colours[3][channel] = (colours[0][channel] + 2 * colours[1][channel]) / 3;
    }
    std::uint32_t colourSteps = 0;
    for (int i = 0; i < 4; ++i) colourSteps |= std::uint32_t{block[12 + i]} << (8 * i);

    for (std::size_t pixel = 0; pixel < kBlock; ++pixel) {
        const auto& colour = colours[(colourSteps >> (2 * pixel)) & 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            square[pixel * 4 + channel] = static_cast<std::uint8_t>(colour[channel]);
        }
        square[pixel * 4 + 3] = static_cast<std::uint8_t>(alphas[(alphaSteps >> (3 * pixel)) & 7]);
    }
}

}  // namespace

std::size_t BlockBytes(int width, int height) {
    return kBlock * static_cast<std::size_t>(Blocks(width)) *
           static_cast<std::size_t>(Blocks(height));
}

std::vector<std::uint8_t> ToBlocks(std::span<const std::uint8_t> pixels, int width, int height) {
    assert(pixels.size() >= std::size_t{4} * width * height);
    std::vector<std::uint8_t> blocks(BlockBytes(width, height));
    std::array<std::uint8_t, kBlock * 4> square{};
    std::uint8_t* out = blocks.data();
    for (int top = 0; top < height; top += kSide) {
        for (int left = 0; left < width; left += kSide, out += kBlock) {
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    // Clamped to the last row and column: at a width of 5 the second block reads
                    // column 4 four times.
                    const std::size_t from =
                        (static_cast<std::size_t>(std::min(top + y, height - 1)) * width +
                         std::min(left + x, width - 1)) *
                        4;
                    std::memcpy(&square[(y * kSide + x) * 4], &pixels[from], 4);
                }
            }
            // The 1 asks for alpha too, which makes the output the sixteen bytes that `out` moves
            // on by.
            stb_compress_dxt_block(out, square.data(), 1, STB_DXT_HIGHQUAL);
        }
    }
    return blocks;
}

std::vector<std::uint8_t> FromBlocks(std::span<const std::uint8_t> blocks, int width, int height) {
    assert(blocks.size() >= BlockBytes(width, height));
    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    std::array<std::uint8_t, kBlock * 4> square{};
    const std::uint8_t* in = blocks.data();
    for (int top = 0; top < height; top += kSide) {
        for (int left = 0; left < width; left += kSide, in += kBlock) {
            Unpack(in, square);
            for (int y = 0; y < kSide && top + y < height; ++y) {
                // Drops the padding of a part block: at a width of 5 the second block gives one
                // column.
                const int columns = std::min(kSide, width - left);
                std::memcpy(&pixels[(static_cast<std::size_t>(top + y) * width + left) * 4],
                            &square[static_cast<std::size_t>(y) * kSide * 4],
                            static_cast<std::size_t>(columns) * 4);
            }
        }
    }
    return pixels;
}

}  // namespace talvoro
