#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace talvoro {

// Draws a picture with its pivot at the object. With a size and no picture, a plain rectangle.
class Sprite : public Renderer {
public:
    const Picture* picture = nullptr;
    Vec2 size{};                // an axis left at 0 has the picture's own size
    std::optional<Vec2> pivot;  // 0 to 1, in place of the picture's
    Fill fill = Fill::Stretched;
    bool flipX = false;
    bool flipY = false;
    bool fullView = false;  // stretches over all that the camera sees; keep the object in its view

    static void Describe(Schema<Sprite>& schema);

    void SetPicture(const Picture* next);
    // What it covers in its object's space, before flipping.
    Rect Area() const;
    // One of the picture's physics shapes as it is drawn, in its object's space; empty if the
    // picture has no such shape.
    void GetOutline(std::size_t shape, std::vector<Vec2>& points) const;

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void Prepare() const override;

private:
    Vec2 Flip() const;
};

}  // namespace talvoro
