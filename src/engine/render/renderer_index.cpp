/*
 * Files running renderers in grid cells by their world boxes, and answers which of them a frustum
 * meets. Changes only put a renderer on the stale list; Search() calls Refresh() first, which
 * files the waiting ones again. Renderer and index point at each other through `cell_` and
 * `slot_`, which must stay in step with the entries.
 */
#include "engine/render/renderer_index.h"

#include "engine/render/camera.h"

namespace talvoro {
namespace {

constexpr float kFarthest = 1e6f;  // keeps cell numbers in range

float CellSize(std::size_t grid) {
    // 16, 64, 256 and 1024 units for the four grids.
    return static_cast<float>(16 << (2 * grid));
}

float DepthLimit(std::size_t grid) {
    return 2 * CellSize(grid);
}

glm::ivec2 CellAt(Vec2 point, std::size_t grid) {
    return glm::floor(glm::clamp(point, -kFarthest, kFarthest) / CellSize(grid));
}

std::uint64_t KeyOf(glm::ivec2 cell) {
    // `y` is made unsigned at 32 bits first; widened with its sign, a negative one would overwrite
    // the half that holds `x`.
    return static_cast<std::uint64_t>(cell.x) << 32 | static_cast<std::uint32_t>(cell.y);
}

}  // namespace

RendererIndex& RendererIndex::Get() {
    // Never destroyed: renderers may outlive the statics.
    static RendererIndex* const index = new RendererIndex;
    return *index;
}

void RendererIndex::Touch(Renderer& renderer) {
    // The flag keeps a renderer from being listed twice between two refreshes.
    if (!std::exchange(renderer.stale_, true)) {
        stale_.push_back(Ref<Renderer>::FromHandle(renderer.GetHandle()));
    }
}

void RendererIndex::Remove(Renderer& renderer) {
    if (!renderer.cell_) return;
    std::vector<Cell::Entry>& entries = renderer.cell_->entries;
    // The last entry fills the gap, so its renderer must learn its new slot. This also holds when
    // the one removed is the last.
    entries[renderer.slot_] = entries.back();
    entries[renderer.slot_].renderer->slot_ = renderer.slot_;
    entries.pop_back();
    renderer.cell_ = nullptr;
}

RendererIndex::Cell& RendererIndex::CellFor(const Bounds& bounds) {
    const Vec2 size = bounds.Size();
    for (std::size_t grid = 0; grid < grids_.size(); ++grid) {
        const bool fits = size.x <= CellSize(grid) && size.y <= CellSize(grid);
        if (fits && bounds.max.z <= DepthLimit(grid)) {
            return grids_[grid][KeyOf(CellAt(bounds.Centre(), grid))];
        }
    }
    return outsized_;
}

void RendererIndex::File(Renderer& renderer) {
    renderer.stale_ = false;
    if (!renderer.IsRunning()) return;
    const Bounds bounds = renderer.WorldBounds();
    // Updated before the early return, since DrawnBefore() needs it even if the box is unchanged.
    renderer.depth_ = renderer.Position().z;
    if (renderer.cell_ && renderer.cell_->entries[renderer.slot_].bounds.min == bounds.min &&
        renderer.cell_->entries[renderer.slot_].bounds.max == bounds.max) {
        return;
    }
    Remove(renderer);
    Cell& cell = CellFor(bounds);
    // The pointer stays good as the map grows, and DropEmptyCells() erases only cells that no
    // renderer is in.
    renderer.cell_ = &cell;
    renderer.slot_ = cell.entries.size();
    cell.entries.push_back({bounds, &renderer});
}

void RendererIndex::Refresh() {
    for (std::size_t i = 0; i < stale_.size(); ++i) {
        if (Renderer* renderer = stale_[i].Get()) File(*renderer);
    }
    stale_.clear();
}

void RendererIndex::Search(const Frustum& frustum, LayerMask layers,
                           std::vector<Renderer*>& found) {
    Refresh();
    const auto look = [&](const Cell& cell) {
        for (const auto& [bounds, renderer] : cell.entries) {
            if (frustum.Meets(bounds) && layers.Has(renderer->Owner().layer)) {
                found.push_back(renderer);
            }
        }
    };
    look(outsized_);
    for (std::size_t grid = 0; grid < grids_.size(); ++grid) {
        const Grid& cells = grids_[grid];
        const Rect reach = frustum.ReachTo(DepthLimit(grid));
        // A renderer is filed by its centre and is no larger than a cell, so one that reaches into
        // view has its centre at most half a cell outside.
        const glm::ivec2 first = CellAt(reach.min - CellSize(grid) / 2, grid);
        const glm::ivec2 last = CellAt(reach.max + CellSize(grid) / 2, grid);
        const Vec2 count = last - first + 1;
        // Counted in floats, as 125000 cells each way would overflow an int. If the view spans
        // more cells than exist, walking those that exist is cheaper.
        if (count.x * count.y > static_cast<float>(cells.size())) {
            for (const auto& [key, cell] : cells) look(cell);
            continue;
        }
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (const auto cell = cells.find(KeyOf({x, y})); cell != cells.end()) {
                    look(cell->second);
                }
            }
        }
    }
}

void RendererIndex::DropEmptyCells() {
    for (Grid& grid : grids_) {
        std::erase_if(grid, [](const auto& cell) { return cell.second.entries.empty(); });
    }
}

bool RendererIndex::DrawnBefore(const Renderer* a, const Renderer* b) {
    // Depth is negated so that the farther comes first; at equal depth the one made earlier does.
    return std::tuple(a->order, -a->depth_, a->serial_) <
           std::tuple(b->order, -b->depth_, b->serial_);
}

}  // namespace talvoro
