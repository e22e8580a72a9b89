#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace talvoro {

class Material;
class Texture;
struct Picture;

// A picture, a texture or a plain colour that fills its object's area. With no area a picture has
// its own size, one unit of its drawing to a canvas unit. One with a border is nine-sliced.
class UiImage : public Graphic {
public:
    enum class Fit { Stretch, Inside, Cover };  // the last two keep the picture's shape
    friend constexpr std::string_view EnumNames(Fit) { return "Stretch, Inside, Cover"; }

    const Picture* picture = nullptr;
    std::shared_ptr<Texture> texture;  // shown when there is no picture: a video, a camera's view
    std::shared_ptr<Material> material;
    Fit fit = Fit::Stretch;
    Vec2 filled{1, 1};  // the share that shows, from the left and from the bottom
    bool additive = false;

    static void Describe(Schema<UiImage>& schema);

    Rect LocalRect() const;
    void Draw(Painter& painter, Color tint, float pixelsPerUnit) override;
};

}  // namespace talvoro
