#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture_cut.h"
#include "engine/render/texture.h"

namespace talvoro {

class PictureTexture;

// A baked picture. Pictures live as long as the program, so a plain pointer to one is safe to
// keep. Their pixels are read ahead as renderers come near a camera's view, and dropped when the
// scene changes or when nothing has drawn or expected them for ten seconds.
struct Picture {
    // How a renderer draws it: in one texture, or cut into patches. For patches, a picture that
    // isn't drawn much smaller than it is keeps only its textured parts, packed close together.
    enum class Drawn { Whole, InPatches };

    // Null when there is no such picture.
    static const Picture* Find(std::string_view name);

    // Reads, in the background, a few of the pictures that are expected but not drawn yet, so that
    // they don't hold up the frame that first shows them, and lets go of those long unused.
    static void LoadAhead();
    // Only starts reading the next few of them, which needs no device.
    static void ReadAhead();
    static void ReleaseAll();
    // How many times a draw has had to wait for a picture to be read, since the program began.
    static int LateReads();

    std::string name;
    Rect area;      // in world units, around the pivot
    Vec4 border{};  // the rim that nine-slicing doesn't stretch: left, bottom, right, top, in units
    std::vector<std::vector<Vec2>> outlines;  // its physics shapes, around the pivot
    std::shared_ptr<PictureTexture> pixels;   // whole
    std::shared_ptr<PictureTexture> patched;  // may be the same

    Vec2 Size() const { return area.Size(); }
    void Expect(Drawn drawn) const;  // it is likely to be drawn so soon
    // Its pixels are on the device, or read and waiting to go there: drawing it won't wait.
    bool Ready(Drawn drawn) const;
    // The picture fills its texture.
    TextureRef GetTexture() const;
    // Reads the pixels, so call it only to draw. Their texels lie in PatchTexture().
    const std::vector<PicturePatch>& Patches() const;
    Texture& PatchTexture() const;

private:
    PictureTexture& TextureFor(Drawn drawn) const;
};

}  // namespace talvoro
