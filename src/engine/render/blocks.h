#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace talvoro {

// Pixels in blocks of four by four, sixteen bytes a block: a byte a pixel where four bytes held
// it, which the graphics device samples as it stands. Each block keeps two colours and the steps
// between them, and its own scale of alpha; rows of blocks go the way the rows of pixels went.
// A side that isn't a multiple of four ends in a part block.
std::size_t BlockBytes(int width, int height);

// From four bytes a pixel (red, green, blue, alpha); a part block repeats its last row and column.
std::vector<std::uint8_t> ToBlocks(std::span<const std::uint8_t> pixels, int width, int height);

// Back to four bytes a pixel, for a device that can't sample blocks.
std::vector<std::uint8_t> FromBlocks(std::span<const std::uint8_t> blocks, int width, int height);

}  // namespace talvoro
