#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

// Draws the cat's probes for one frame, for the steps whose debug switch is on.
class ProbeLines : public Renderer {
public:
    static void Show(Vec2 from, Vec2 to);

    Bounds LocalBounds() const override { return bounds; }
    bool InWorldSpace() const override { return true; }
    void Draw(Painter& painter) override;

private:
    std::vector<std::pair<Vec2, Vec2>> lines;
    Bounds bounds;
    std::int64_t frame = -1;  // that they belong to
};

}  // namespace talvoro
