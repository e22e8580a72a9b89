#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

struct Picture;

// Part of the distance. It places itself anew for each camera that draws it, from that camera's
// view alone, so no camera in its world can find its edge. Its own units are those of a view 14
// high, with (0, 0) in the middle when the camera is at the object.
class BackdropPart : public Renderer {
public:
    const Picture* picture = nullptr;
    float rate = 0;  // 0 is fixed to the screen, and 1 passes by as the ground does
    Vec2 drift{};    // units a second
    float spin = 0;  // degrees a second

    static void Describe(Schema<BackdropPart>& schema);
    void Prepare() const override;
    Bounds LocalBounds() const override;

protected:
    // The size of one of its units in the object's plane.
    float ScaleIn(const Rect& view) const;
};

// A picture repeated along x. If the picture has a bottom or a top border, that part is solid: it
// goes on without end in that direction, and hides the band behind.
class BackdropBand : public BackdropPart {
public:
    Vec2 offset{};
    bool repeats = true;
    float period = 0;            // from one copy to the next; 0 is the picture's width
    Ref<BackdropBand> hiddenBy;  // what lies behind that band's solid parts is not drawn

    static void Describe(Schema<BackdropBand>& schema);
    void Prepare() const override;
    void Draw(Painter& painter) override;

    // Where the copy nearest the middle of `view` lies.
    Rect AreaIn(const Rect& view) const;

private:
    Rect Uncovered(const Rect& view) const;
    void DrawCopy(Painter& painter, const Rect& area, const Rect& window) const;
    void DrawTurned(Painter& painter, const Rect& area) const;
};

// Stars, motes, leaves or snow: small copies of a picture in a field that wraps round the view.
class BackdropSpecks : public BackdropPart {
public:
    int count = 60;
    Rect field{{-24, -11}, {24, 11}};
    Vec2 sizes{0.6f, 1.2f};  // the least and the most
    float wander = 0;        // how far each strays from its course
    float twinkle = 0;       // how much of its alpha comes and goes

    static void Describe(Schema<BackdropSpecks>& schema);
    void Draw(Painter& painter) override;
};

}  // namespace talvoro
