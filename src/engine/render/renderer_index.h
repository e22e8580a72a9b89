#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/renderer.h"

namespace talvoro {

struct Frustum;

struct Renderer::Cell {
    struct Entry {
        Bounds bounds;
        Renderer* renderer;
    };
    std::vector<Entry> entries;
};

// Finds the running renderers in a view without looking at the others. It is a stack of ever
// coarser grids; a renderer lies in the cell of its centre, in the finest grid that suits its size
// and depth, since the view is wider the further it reaches.
class RendererIndex {
public:
    static RendererIndex& Get();

    // Files it afresh before the next search.
    void Touch(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Refresh();
    // Adds them to `found`, in no order.
    void Search(const Frustum& frustum, LayerMask layers, std::vector<Renderer*>& found);
    void DropEmptyCells();

    static bool DrawnBefore(const Renderer* a, const Renderer* b);

private:
    using Cell = Renderer::Cell;
    using Grid = std::unordered_map<std::uint64_t, Cell>;

    void File(Renderer& renderer);
    Cell& CellFor(const Bounds& bounds);

    std::array<Grid, 4> grids_;
    Cell outsized_;
    std::vector<Ref<Renderer>> stale_;
};

}  // namespace talvoro
