#include "engine/render/coverage.h"

#include <algorithm>
#include <limits>
#include <map>

namespace talvoro {
namespace {

// Pixel centres lie half a pixel within a cell, so an outline that passes this near a cell's
// border leaves them all on one side, with a quarter of a pixel to spare for rounding.
constexpr float kMargin = 0.25f;
// Each band is a pass over what it meets, so there are few, and only where they spare a good
// part of the pixels.
constexpr int kBands = 4;
constexpr float kWorthBands = 0.8f;

Rect OfCells(glm::ivec2 first, glm::ivec2 last) {
    return {Vec2(first) * static_cast<float>(Coverage::kCell),
            Vec2(last + 1) * static_cast<float>(Coverage::kCell)};
}

}  // namespace

void Coverage::Reset(Vec2 targetSize) {
    cells_ = glm::ivec2(glm::ceil(targetSize / static_cast<float>(kCell)));
    by_.assign(Index(0, cells_.y), -1);
    openTo_ = -1;
}

void Coverage::Gather(std::span<const Vec2> points, std::span<const int> indices) {
    for (const int index : indices) corners_.push_back(points[static_cast<std::size_t>(index)]);
}

void Coverage::Mark(int by) {
    // The outline: the sides that an odd number of triangles have. Across the others, as many
    // triangles begin as end, so whether a point is covered an odd number of times, and so at
    // all, changes only across the outline.
    using Point = std::pair<float, float>;
    static std::map<std::pair<Point, Point>, int> sides;
    sides.clear();
    for (std::size_t i = 0; i + 2 < corners_.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec2 from = corners_[i + k];
            const Vec2 to = corners_[i + (k + 1) % 3];
            ++sides[std::minmax(Point(from.x, from.y), Point(to.x, to.y))];
        }
    }
    corners_.clear();
    static std::vector<std::pair<Vec2, Vec2>> outline;
    outline.clear();
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    for (const auto& [side, count] : sides) {
        if (count % 2 == 0) continue;
        const Vec2 a{side.first.first, side.first.second};
        const Vec2 b{side.second.first, side.second.second};
        if (!std::isfinite(a.x + a.y + b.x + b.y)) return;
        outline.emplace_back(a, b);
        low = glm::min(low, glm::min(a, b));
        high = glm::max(high, glm::max(b, a));
    }
    if (outline.empty()) return;

    const float cell = kCell;
    const int firstRow = std::max(static_cast<int>(std::floor(low.y / cell)), 0);
    const int lastRow = std::min(static_cast<int>(std::ceil(high.y / cell)), cells_.y) - 1;
    static std::vector<float> crossings;
    static std::vector<bool> blocked;
    for (int y = firstRow; y <= lastRow; ++y) {
        const float bottom = static_cast<float>(y) * cell;
        const float top = bottom + cell;
        const float middle = bottom + cell / 2;
        crossings.clear();
        blocked.assign(static_cast<std::size_t>(cells_.x), false);
        for (const auto& [a, b] : outline) {
            // The cells of this row that the side passes near are not wholly on either side.
            const float from = std::max(std::min(a.y, b.y), bottom + kMargin);
            const float to = std::min(std::max(a.y, b.y), top - kMargin);
            if (from <= to) {
                const auto xAt = [&](float at) {
                    return a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y);
                };
                const bool level = a.y == b.y;
                const float x0 = level ? std::min(a.x, b.x) : std::min(xAt(from), xAt(to));
                const float x1 = level ? std::max(a.x, b.x) : std::max(xAt(from), xAt(to));
                const int first =
                    std::max(static_cast<int>(std::ceil((x0 - cell + kMargin) / cell)), 0);
                const int last =
                    std::min(static_cast<int>(std::floor((x1 - kMargin) / cell)), cells_.x - 1);
                for (int x = first; x <= last; ++x) blocked[static_cast<std::size_t>(x)] = true;
            }
            if ((a.y <= middle) != (b.y <= middle)) {
                crossings.push_back(a.x + (b.x - a.x) * (middle - a.y) / (b.y - a.y));
            }
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // The cells whose middles lie between two crossings.
            const int first =
                std::max(static_cast<int>(std::floor((crossings[i] - cell / 2) / cell)) + 1, 0);
            const int last =
                std::min(static_cast<int>(std::ceil((crossings[i + 1] - cell / 2) / cell)) - 1,
                         cells_.x - 1);
            for (int x = first; x <= last; ++x) {
                if (blocked[static_cast<std::size_t>(x)]) continue;
                int& covered = by_[Index(x, y)];
                covered = std::max(covered, by);
                openTo_ = -1;
            }
        }
    }
}

bool Coverage::Hides(const Rect& pixels, int drawing) const {
    if (by_.empty()) return false;
    const Vec2 low = glm::floor(pixels.min / static_cast<float>(kCell));
    const Vec2 high = glm::ceil(pixels.max / static_cast<float>(kCell));
    if (!std::isfinite(low.x + low.y + high.x + high.y)) return false;
    const glm::ivec2 first = glm::max(glm::ivec2(low), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(high), cells_) - 1;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (At(x, y) <= drawing) return false;
        }
    }
    return true;
}

Rect Coverage::Open(int drawing) const {
    if (drawing >= openFrom_ && drawing <= openTo_) return open_;
    glm::ivec2 first = cells_;
    glm::ivec2 last{-1, -1};
    openFrom_ = -1;
    openTo_ = std::numeric_limits<int>::max();
    rows_.assign(static_cast<std::size_t>(cells_.y), {});
    for (int y = 0; y < cells_.y; ++y) {
        Row& row = rows_[static_cast<std::size_t>(y)];
        int shutFrom = -1;  // where the run of painted cells under way began
        for (int x = 0; x < cells_.x; ++x) {
            const int by = At(x, y);
            if (by > drawing) {
                openTo_ = std::min(openTo_, by - 1);
                if (shutFrom < 0) shutFrom = x;
                continue;
            }
            openFrom_ = std::max(openFrom_, by);
            if (row.last >= 0 && shutFrom >= 0 && x - shutFrom > row.gapTo - row.gapFrom) {
                row.gapFrom = shutFrom;
                row.gapTo = x;
            }
            shutFrom = -1;
            if (row.last < 0) row.first = x;
            row.last = x;
            first = glm::min(first, glm::ivec2(x, y));
            last = glm::max(last, glm::ivec2(x, y));
        }
    }
    open_ = last.x < 0 ? Rect{} : OfCells(first, last);
    bands_.clear();
    if (last.x < 0) return open_;

    // Bands of rows, each cut in two where all its rows are painted over in the middle.
    const int step = (last.y - first.y + kBands) / kBands;
    float area = 0;
    const auto add = [&](glm::ivec2 low, glm::ivec2 high) {
        if (low.x > high.x) return;
        const Rect band = OfCells(low, high);
        area += band.Size().x * band.Size().y;
        // One on top of another as wide makes one pass.
        Rect* below = bands_.empty() ? nullptr : &bands_.back();
        if (below && below->min.x == band.min.x && below->max.x == band.max.x &&
            below->max.y == band.min.y) {
            below->max.y = band.max.y;
        } else {
            bands_.push_back(band);
        }
    };
    for (int top = first.y; top <= last.y; top += step) {
        Row band{.first = cells_.x, .gapTo = cells_.x};
        int low = cells_.y;
        int high = -1;
        for (int y = top; y <= std::min(top + step - 1, last.y); ++y) {
            const Row& row = rows_[static_cast<std::size_t>(y)];
            if (row.last < 0) continue;
            band = {std::min(band.first, row.first), std::max(band.last, row.last),
                    std::max(band.gapFrom, row.gapFrom), std::min(band.gapTo, row.gapTo)};
            low = std::min(low, y);
            high = std::max(high, y);
        }
        if (high < 0) continue;
        if (band.gapFrom >= band.gapTo) {
            add({band.first, low}, {band.last, high});
        } else {
            add({band.first, low}, {band.gapFrom - 1, high});
            add({band.gapTo, low}, {band.last, high});
        }
    }
    if (area > kWorthBands * open_.Size().x * open_.Size().y) bands_.assign(1, open_);
    return open_;
}

std::span<const Rect> Coverage::OpenBands(int drawing) const {
    Open(drawing);
    if (open_.Size().x <= 0) return {};
    return bands_;
}

}  // namespace talvoro
