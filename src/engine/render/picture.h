#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace talvoro {

class Sheet;

// A baked picture. Pictures live as long as the program, so a plain pointer to one is safe to
// keep. Their pixels are read on demand and dropped when the scene changes.
struct Picture {
    // A part of the picture that has something in it, in fractions of the whole.
    struct Patch {
        Rect area;
        bool opaque = false;
    };

    // Null when there is no such picture.
    static const Picture* Find(std::string_view name);

    std::string name;
    Rect area;      // in world units, around the pivot
    Rect uv;        // where it lies in its texture
    Vec4 border{};  // the rim that nine-slicing doesn't stretch: left, bottom, right, top, in units
    std::vector<Vec2> outline;  // its physics shape around the pivot; empty when it has none
    std::shared_ptr<Sheet> sheet;

    Vec2 Size() const { return area.Size(); }
    TextureRef GetTexture() const;
    // Leaves out what is transparent. Reads the pixels, so call it only to draw.
    const std::vector<Patch>& Patches() const;
};

}  // namespace talvoro
