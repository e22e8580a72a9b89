#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace talvoro {

struct Picture;

// The picture of a row of thorns of any length, centred on its object and pointing up. The same
// place always grows the same thorns, so both worlds agree.
class ThornRow : public Renderer {
public:
    std::vector<const Picture*> pictures;  // each 1 high
    float length = 1;
    float height = 1;
    bool sparse = false;  // one even rank, for the ghost of the other world's thorns

    static void Describe(Schema<ThornRow>& schema);
    void OnCreate() override;
    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void Prepare() const override;

private:
    struct Thorn {
        const Picture* picture;
        Rect area;
        Color shade;
    };

    void Grow(int count, float first, Vec2 heights, Color shade);

    std::vector<Thorn> thorns;
    float spacing = 0;
};

}  // namespace talvoro
