#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace talvoro {

class Coverage;
class Shader;

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;  // straight alpha; what is above 1 clamps
};

using Index = int;

// What triangles are filled with. Runs of triangles with the same paint go to the device as one.
struct Paint {
    Texture* texture = nullptr;          // none: the material's own, or else plain vertex colours
    const Material* material = nullptr;  // none: the texture times the vertex colours
    Blend blend = Blend::Alpha;          // anything but Alpha overrides the material's

    bool operator==(const Paint&) const = default;
};

// What a software renderer builds drawing code for on the first draw that has it, which can take
// several frames' time.
struct DrawState {
    const Shader* shader = nullptr;
    Blend blend = Blend::Alpha;
    Texture::Kind texture;  // the main one; none draws with a stand-in like most
    bool repeats = false;
    bool toTexture = false;  // or else to the screen

    bool operator==(const DrawState&) const = default;
};

// How a picture fills a rectangle. Tiled ends on a part of a tile, and Fitted stretches the tiles a
// little so that whole ones fill the middle, for a picture whose border carries on from its middle.
enum class Fill { Stretched, Tiled, Sliced, Fitted };

struct PictureStyle {
    Color color;
    Fill fill = Fill::Stretched;
    float scale = 1;  // drawing units to one unit of the picture, for tiles and sliced borders
    const Material* material = nullptr;
    Blend blend = Blend::Alpha;
};

// Takes triangles and draws them in the order given. A camera hands one to its renderers, working
// in their object's space; a screen pass gets one that works in pixels from the bottom left.
// Textures and materials must live until the pass ends.
class Painter {
public:
    // `projection` takes what is drawn to the target's -1..1.
    Painter(const Mat4& projection, Vec2 targetSize);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Vec2 TargetSize() const { return targetSize_; }

    // Places everything drawn from now on.
    void SetTransform(const Mat4& transform) { transform_ = transform; }
    const Mat4& GetTransform() const { return transform_; }
    // Keeps what is drawn from now on within a rectangle of pixels.
    void SetClip(std::optional<Rect> pixels);
    const std::optional<Rect>& GetClip() const { return clip_; }
    // A rectangle around all that can reach the target from z = 0 of the present transform.
    Rect VisibleArea() const;

    // Three indices to a triangle, wound either way.
    void Draw(std::span<const Vertex> vertices, std::span<const Index> indices, const Paint& paint,
              Color tint = {});
    void DrawQuad(const Rect& area, const Rect& uv, Color color, const Paint& paint = {});
    void DrawGradient(const Rect& area, const Rect& uv, Color bottom, Color top,
                      const Paint& paint = {});
    void DrawPicture(const Picture& picture, const Rect& area, const PictureStyle& style = {});
    // Which of a picture's textures those two draw from, for a renderer to expect it in.
    static Picture::Drawn DrawnIn(const PictureStyle& style);
    // Stretches a `part` of the picture (0 to 1) over `area`, less what lies outside `visible`.
    void DrawPart(const Picture& picture, const Rect& area, const Rect& part, const Rect& visible,
                  const PictureStyle& style);

    // What comes next is drawing number `drawing` of the pass. Triangles that `coverage` says are
    // painted over by later ones are left out; while `surveying`, nothing is drawn, and the opaque
    // triangles are marked on `coverage` instead.
    void SetCoverage(Coverage* coverage, int drawing, bool surveying);

    // Sends what has gathered to the device. Only needed before changing a material in mid-pass.
    void Flush();

    // From now on draws nothing, and adds to `paints` each new paint that would have been sent,
    // with its material, texture and blend as they would be used. Pictures are not read for it.
    void ListInstead(std::vector<Paint>& paints) { listing_ = &paints; }
    bool IsListing() const { return listing_ != nullptr; }
    // Every state drawn since the program started, in the order that they first came.
    static const std::vector<DrawState>& StatesDrawn();

private:
    void Use(const Paint& paint);
    // Tells a mipmapped texture how finely the triangles show it.
    void Measure(std::span<const Vertex> vertices, std::span<const Index> indices,
                 const Paint& paint) const;
    // Adds the state of a resolved paint to those drawn.
    void Note(const Paint& paint);
    // Marks or leaves out triangles by coverage; false if none of them is left to draw.
    bool Survey(std::span<const Vertex> vertices, std::span<const Index> indices,
                const Paint& paint, std::vector<Index>& kept);

    Mat4 projection_;
    Vec2 targetSize_;
    Mat4 transform_{1};
    Paint paint_;
    Mat4 batchTransform_{1};  // for a shader that places its vertices itself
    std::optional<Rect> clip_;
    Coverage* coverage_ = nullptr;
    int drawing_ = 0;
    bool surveying_ = false;
    std::vector<Paint>* listing_ = nullptr;
    std::optional<bool> toTexture_;  // asked of the device at the first draw
};

}  // namespace talvoro
