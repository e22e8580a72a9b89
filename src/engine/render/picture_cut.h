#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace talvoro {

// A rectangle of a picture that has something in it.
struct PicturePatch {
    enum class Kind {
        Solid,
        Wash,
        Textured,
        Covering,  // textured, and opaque as far as the filter reaches
    };             // the first two are a plain gradient; Solid is opaque

    Rect area;    // 0 to 1, y up
    Rect texels;  // where its pixels lie in the texture, likewise
    Kind kind = Kind::Textured;
    Color bottom;
    Color top;
};

// Cuts a premultiplied image into patches, ordered by kind. Reading a texture is most of what a
// pixel costs in software, and cut-paper pictures are mostly empty or of one colour.
// `margin` is how many pixels away the texture filter may reach.
std::vector<PicturePatch> CutIntoPatches(const Image& image, int margin);

// The pixels of the textured patches close together in a smaller image, each with a rim of
// `margin` pixels as the texture filter would find them, and the patches' texels moved there.
// Empty, and the patches as they were, where that would save little. With a `grid`, each piece
// is whole squares of the image's grid of that side, counted from its bottom left, and lies on
// the packing's: squares that a device keeps in blocks are the same blocks there as in the image.
Image PackPatches(const Image& image, std::vector<PicturePatch>& patches, int margin, int grid = 1);

}  // namespace talvoro
