/*
 * Divides an image into square cells and finds those that a plain vertical gradient can stand in
 * for, so that they can be drawn without reading a texture. Cells pass through FindCells,
 * DropSmallPlains, JoinAcross and JoinDown in turn, each relying on the order the one before
 * leaves, and come out as patches sorted by kind. PackPatches then takes that list, copies the
 * pixels still needed onto shelves in a smaller image and rewrites only the patches' `texels`.
 * Pixel rows count from the top while patch areas count from the bottom, so both public functions
 * flip y.
 */
#include "engine/render/picture_cut.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace talvoro {
namespace {

using Kind = PicturePatch::Kind;

constexpr float kTolerance = 1.6f;  // of 255
// Fewer plain pixels than this save less than their own draw call costs.
constexpr int kLeastPlainPixels = 64 * 64;

// `top` and `bottom` stay zero for the textured kinds, which lets Alike() join those by kind
// alone.
struct Cell {
    PixelRect area;
    Kind kind = Kind::Textured;
    Vec4 top{};  // premultiplied, 0 to 255
    Vec4 bottom{};
};

// Clipped to the image: a 16 wide cell at x 0 with a margin of 2 becomes 18 wide, not 20.
PixelRect Grown(PixelRect area, int margin, const Image& image) {
    const int x = std::max(area.x - margin, 0);
    const int y = std::max(area.y - margin, 0);
    return {x, y, std::min(area.x + area.width + margin, image.width) - x,
            std::min(area.y + area.height + margin, image.height) - y};
}

// Only the row is clamped, since Classify() asks for the row above the first and the one below the
// last; `x` must lie inside.
Vec4 PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.At(x, std::clamp(y, 0, image.height - 1));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Near(Vec4 a, Vec4 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(kTolerance)));
}

// Whether every row of the area is of one colour.
bool HasEvenRows(const Image& image, PixelRect area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint8_t* row = image.At(area.x, y);
        // Compares the row with itself one pixel along, so it matches only if each pixel equals
        // its neighbour. A width of 1 compares no bytes and passes.
        if (std::memcmp(row, row + 4, (area.width - 1) * 4) != 0) return false;
    }
    return true;
}

// Whether nothing within the area lets what is behind show through.
bool IsOpaque(const Image& image, PixelRect area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint8_t* row = image.At(area.x, y);
        for (int x = 0; x < area.width; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

// Judges the cell together with its margin: a filtered read near the edge mixes in neighbouring
// pixels, so a plain cell right beside a textured one can't be replaced by a gradient.
Cell Classify(const Image& image, PixelRect area, int margin) {
    Cell cell{area};
    const PixelRect reach = Grown(area, margin, image);
    if (!HasEvenRows(image, reach)) {
        if (IsOpaque(image, reach)) cell.kind = Kind::Covering;
        return cell;
    }

    const auto between = [&](int y) {
        // The colour on the line between two rows. The cells above and below a line work out the
        // same value for it, so their gradients meet without a step.
        return (PixelAt(image, area.x, y - 1) + PixelAt(image, area.x, y)) * 0.5f;
    };
    const Vec4 top = between(area.y);
    const Vec4 bottom = between(area.y + area.height);
    for (int y = reach.y; y < reach.y + reach.height; ++y) {
        // Measured at the pixel's centre: in a cell 16 high the first row is at 0.5 / 16, about
        // 0.03. Rows in the margin fall below 0 or above 1.
        const float along = (y - area.y + 0.5f) / area.height;
        if (!Near(PixelAt(image, area.x, y), Lerp(top, bottom, along))) return cell;
    }
    // An edge has an alpha of 255 only if both rows beside it do.
    return {area, top.a == 255 && bottom.a == 255 ? Kind::Solid : Kind::Wash, top, bottom};
}

std::vector<Cell> FindCells(const Image& image, int margin) {
    const int size = std::max(image.width, image.height) > 256 ? 32 : 16;
    std::vector<Cell> cells;
    for (int y = 0; y < image.height; y += size) {
        for (int x = 0; x < image.width; x += size) {
            // The last column and row may be smaller: an image 100 wide in cells of 16 ends with
            // one 4 wide.
            const PixelRect area{x, y, std::min(size, image.width - x),
                                 std::min(size, image.height - y)};
            const Cell cell = Classify(image, area, margin);
            // Both ends must be clear; a wash that fades out at one end still has something to
            // draw.
            const bool empty = cell.kind == Kind::Wash && cell.top.a == 0 && cell.bottom.a == 0;
            if (!empty) cells.push_back(cell);
        }
    }
    return cells;
}

// Turns the plain cells back into textured ones if they cover too little. For a 200 by 200 image
// the limit is 4096 pixels; for 40 by 40 it is half the image, 800. It has to run before the
// joining, so that the cells it turns back can merge with textured neighbours.
void DropSmallPlains(std::vector<Cell>& cells, const Image& image) {
    int plain = 0;
    for (const Cell& cell : cells) {
        if (cell.kind < Kind::Textured) plain += cell.area.width * cell.area.height;
    }
    // A small picture that is mostly plain is a gradient, there to be stretched.
    if (plain >= std::min(kLeastPlainPixels, image.width * image.height / 2)) return;
    for (Cell& cell : cells) {
        if (cell.kind < Kind::Textured) cell = {cell.area};
    }
}

// Comparing floats exactly works here: the colours are averages of two bytes, which a float holds
// without rounding.
bool Alike(const Cell& a, const Cell& b) {
    return a.kind == b.kind && a.top == b.top && a.bottom == b.bottom;
}

// Needs the cells row by row and left to right. A dropped cell breaks a run: cells 16 wide at x 0,
// 16 and 48 give one run from 0 to 32 and another from 48 to 64.
std::vector<Cell> JoinAcross(const std::vector<Cell>& cells) {
    std::vector<Cell> runs;
    for (const Cell& cell : cells) {
        Cell* last = runs.empty() ? nullptr : &runs.back();
        if (last && Alike(*last, cell) && last->area.y == cell.area.y &&
            last->area.x + last->area.width == cell.area.x) {
            last->area.width += cell.area.width;
        } else {
            runs.push_back(cell);
        }
    }
    return runs;
}

// Stacks runs of the same span. A run whose colour changes downwards is left alone, because one
// gradient over the joined height would differ from two in a row; textured runs pass, both their
// colours being zero.
std::vector<Cell> JoinDown(const std::vector<Cell>& runs) {
    std::vector<Cell> blocks;
    for (const Cell& run : runs) {
        const auto above = std::ranges::find_if(blocks, [&](const Cell& block) {
            return block.area.x == run.area.x && block.area.width == run.area.width &&
                   block.area.y + block.area.height == run.area.y && Alike(block, run) &&
                   run.top == run.bottom;
        });
        if (above != blocks.end()) {
            above->area.height += run.area.height;
        } else {
            blocks.push_back(run);
        }
    }
    return blocks;
}

// Undoes the premultiplying: (64, 0, 0, 128) becomes a red of 0.5 with an alpha of about 0.5. The
// lower bound avoids dividing by zero at the clear end of a wash.
Color Straight(Vec4 premultiplied) {
    const Vec4 color = premultiplied / std::max(premultiplied.a, 0.001f);
    return {color.r, color.g, color.b, premultiplied.a / 255};
}

}  // namespace

std::vector<PicturePatch> CutIntoPatches(const Image& image, int margin) {
    std::vector<Cell> cells = FindCells(image, margin);
    DropSmallPlains(cells, image);

    const Vec2 size(image.width, image.height);
    std::vector<PicturePatch> patches;
    for (const auto& [area, kind, top, bottom] : JoinDown(JoinAcross(cells))) {
        // Flips y: in an image 64 high, a block at row 0 that is 16 high gets a lower edge of 48.
        const Vec2 min(area.x, image.height - area.y - area.height);
        const Vec2 max = min + Vec2(area.width, area.height);
        const Rect uv{min / size, max / size};
        // The texels start out equal to the area, which is right for as long as the texture is the
        // whole image.
        PicturePatch& patch = patches.emplace_back(uv, uv, kind);
        if (kind >= Kind::Textured) continue;
        patch.bottom = Straight(bottom);
        patch.top = Straight(top);
    }
    std::ranges::stable_sort(patches, {}, &PicturePatch::kind);
    return patches;
}

Image PackPatches(const Image& image, std::vector<PicturePatch>& patches, int margin, int grid) {
    // Below this share of the pixels it is worth the copying.
    constexpr double kWorth = 0.9;
    // `patch` points into the caller's vector, which therefore mustn't grow or be reordered until
    // the copying is done.
    struct Piece {
        PicturePatch* patch;
        PixelRect from;  // in the image, with the rim, which may reach past its edges
        glm::ivec2 to{};
    };
    std::vector<Piece> pieces;
    const Vec2 size(image.width, image.height);
    // Down and up to the grid, which runs from the image's left and bottom edges.
    const auto down = [&](int at) { return at - (((at % grid) + grid) % grid); };
    // With a grid of 4, 5 goes up to 8 and 8 stays, while -3 goes down to -4; a plain remainder
    // would round negative numbers the wrong way.
    const auto up = [&](int at) { return down(at + grid - 1); };
    for (PicturePatch& patch : patches) {
        if (patch.kind < Kind::Textured) continue;
        const glm::ivec2 min = glm::round(Vec2(patch.area.min.x, 1 - patch.area.max.y) * size);
        const glm::ivec2 max = min + glm::ivec2(glm::round(patch.area.Size() * size));
        const int left = down(min.x - margin);
        const int right = up(max.x + margin);
        // Turned to count from the bottom, rounded there and turned back. With a height of 50, a
        // margin of 1 and a grid of 4, a patch starting at row 16 gives 35, then 36, so its piece
        // starts at row 14.
        const int top = image.height - up(image.height - min.y + margin);
        const int bottom = image.height - down(image.height - max.y - margin);
        pieces.push_back({&patch, {left, top, right - left, bottom - top}});
    }
    // On shelves, the tallest first, each on the first shelf with room for it.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const Piece& each) { return each.from.height; });
    double area = 0;
    int width = 1;
    for (const Piece& piece : pieces) {
        area += static_cast<double>(piece.from.width) * piece.from.height;
        width = std::max(width, piece.from.width);
    }
    // A quarter more than the side of a square of the same area, but no less than the widest
    // piece, so that any piece fits on a fresh shelf. An area of 10000 gives 125, or 128 on a grid
    // of 4.
    width = up(std::max(width, static_cast<int>(std::ceil(std::sqrt(area) * 1.25))));
    struct Shelf {
        int top, used;
    };
    std::vector<Shelf> shelves;
    int height = 0;
    for (Piece& piece : pieces) {
        auto room = std::ranges::find_if(
            shelves, [&](const Shelf& shelf) { return shelf.used + piece.from.width <= width; });
        if (room == shelves.end()) {
            room = shelves.insert(shelves.end(), {height, 0});
            height += piece.from.height;  // the tallest on its shelf
        }
        piece.to = {room->used, room->top};
        room->used += piece.from.width;
    }
    height = std::max(height, 1);
    // Decided before any patch is changed, so that the caller's list still fits the whole image
    // when nothing is packed.
    if (static_cast<double>(width) * height > kWorth * image.width * image.height) return {};

    Image packed{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (const auto& [patch, from, to] : pieces) {
        for (int y = 0; y < from.height; ++y) {
            std::uint8_t* row = &packed.pixels[(std::size_t{4} * (to.y + y) * width) + 4 * to.x];
            // Past the image's edge the nearest edge pixel is repeated, which is what a filter
            // that clamps would read.
            const int fromY = std::clamp(from.y + y, 0, image.height - 1);
            for (int x = 0; x < from.width; ++x) {
                std::memcpy(row + 4 * x,
                            image.At(std::clamp(from.x + x, 0, image.width - 1), fromY), 4);
            }
        }
        // From the patch's corners in the image to those of its piece.
        const Vec2 picture = patch->area.min * size;
        // The piece's lower left corner in the image. The patch lies further in by the margin and
        // whatever the grid rounding added, and keeps that distance in the packing.
        const Vec2 corner(from.x, image.height - from.y - from.height);
        const Vec2 min = Vec2(to.x, height - to.y - from.height) + glm::round(picture - corner);
        const Vec2 inner = glm::round(patch->area.Size() * size);
        patch->texels = {min / Vec2(width, height), (min + inner) / Vec2(width, height)};
    }
    return packed;
}

}  // namespace talvoro
