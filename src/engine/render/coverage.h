#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

// Which parts of a target opaque triangles are sure to paint over, and which drawing does it.
// A software renderer fills every pixel it is given, so what lies wholly beneath them is skipped.
class Coverage {
public:
    static constexpr int kCell = 16;  // pixels

    void Reset(Vec2 targetSize);

    // Gathers triangles, three indices to each of `points` in pixels. Those that meet edge to
    // edge at the very same points join up, whether or not they share indices.
    void Gather(std::span<const Vec2> points, std::span<const int> indices);
    // Marks the cells wholly inside what was gathered as painted over by drawing `by`, and
    // forgets the triangles.
    void Mark(int by);
    // True if all of a rectangle of pixels on the target is painted over after drawing `drawing`.
    bool Hides(const Rect& pixels, int drawing) const;
    // A rectangle around all that is left open after drawing `drawing`; empty if nothing is.
    Rect Open(int drawing) const;
    // Rectangles one above another around the same, fewer than Open() where that is mostly
    // painted over, as around a ring: none if nothing is open.
    std::span<const Rect> OpenBands(int drawing) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(cells_.x) +
               static_cast<std::size_t>(x);
    }
    int At(int x, int y) const { return by_[Index(x, y)]; }

    glm::ivec2 cells_{0, 0};
    std::vector<Vec2> corners_;  // of the gathered triangles, three to each
    // The last answer of Open(), which holds for the drawings from `openFrom_` to `openTo_`.
    mutable Rect open_;
    mutable std::vector<Rect> bands_;
    // A row of cells: its first and last open one, and the widest run of painted ones between.
    struct Row {
        int first = 0;
        int last = -1;
        int gapFrom = 0;
        int gapTo = 0;  // past its end
    };
    mutable std::vector<Row> rows_;
    mutable int openFrom_ = 0;
    mutable int openTo_ = -1;
    std::vector<int> by_;  // the last drawing that paints over each cell; -1 for none
};

}  // namespace talvoro
