/*
 * Gathers triangles into one batch and sends it to OpenGL ES when the paint, the clip or the
 * coverage changes. Quads, gradients and pictures all end in Draw, which measures the texture,
 * drops hidden triangles, lets Use settle whether the batch can go on, and appends. Flush then
 * resolves the paint and either lists it or draws with it. The batch is shared by all painters, so
 * one must be flushed or destroyed before another starts to draw.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/device/surface.h"
#include "engine/render/coverage.h"
#include "engine/render/picture.h"
#include "engine/render/shader.h"

namespace talvoro {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// Two triangles that share the diagonal from corner 0 to corner 2, in the order that Corners gives
// them.
constexpr Index kQuad[] = {0, 1, 2, 0, 2, 3};

// What waits to be sent. One painter works at a time, so they all share the memory.
std::vector<Vertex> batchVertices;
std::vector<Index> batchIndices;

// The factors take the source colour as already multiplied by its alpha: Alpha adds it to what the
// target keeps, Additive keeps the whole target, and Multiply scales the source by the target
// first.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// A software renderer keeps what each queued draw needs until the drawing is handed on, which
// would otherwise wait for the end of the frame; and its threads begin on what is handed on.
// A frame has a hundred draws or two: handing on much more often costs it time.
constexpr int kDrawsBetweenHandOns = 64;

// Points the device straight at the batch's own memory, so the vectors must not change until the
// draw call returns. The batch must not be empty, for front() and for the highest index, size() -
// 1.
void SendBatch() {
    static int sent = 0;
    const Vertex& first = batchVertices.front();
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(batchVertices.size() - 1),
                        static_cast<GLsizei>(batchIndices.size()), GL_UNSIGNED_INT,
                        batchIndices.data());
    if (++sent % kDrawsBetweenHandOns == 0) glFlush();
}

// Made on first use and never destroyed, so the list can still be read while the program shuts
// down.
std::vector<DrawState>& Drawn() {
    static auto* const states = new std::vector<DrawState>;
    return *states;
}

// The paint as it goes to the device: a material, the texture it reads, if any, and a blend.
Paint Resolved(const Paint& paint) {
    static const Material plain("plain");
    static const Material textured("sprite");
    const Material* material = paint.material ? paint.material : &textured;
    Texture* texture = paint.texture ? paint.texture : material->mainTexture.get();
    // Alpha counts as "not set" here, so a paint can't force Alpha on a material that has another
    // blend.
    const Blend blend = paint.blend != Blend::Alpha ? paint.blend : material->blend;
    // With no texture, a sprite that no property of its changes is its vertex colours alone.
    if (!texture && &material->GetShader() == &textured.GetShader() && material->SetsNothing()) {
        material = &plain;
    }
    return {texture, material, blend};
}

// Goes round from the bottom left: bottom right, top right, top left. The two lower corners take
// `bottom` and the two upper ones `top`, which makes the gradient.
std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv, Color bottom, Color top) {
    return {{{{area.min, 0}, uv.min, bottom},
             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, bottom},
             {{area.max, 0}, uv.max, top},
             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, top}}};
}

bool PlacesItself(const Paint& paint) {
    return paint.material && paint.material->GetShader().PlacesVertices();
}

// A stretch of one axis of the area to fill, and the part of the picture that goes there.
struct Span {
    float from, to;
    float partFrom, partTo;
};

// `size` is the picture's on this axis, and `low` and `high` its borders, in drawing units.
// Tiles outside `seen` are left out.
void Divide(Vec2 extent, Vec2 seen, float size, float low, float high, Fill fill,
            std::vector<Span>& spans) {
    spans.clear();
    // Borders that are longer together than the stretch shrink alike. Two of 20 in a stretch of 30
    // give 30 / 40 = 0.75, so each becomes 15 and nothing is left for the middle.
    const float squeeze = low + high > 0 ? std::min((extent.y - extent.x) / (low + high), 1.f) : 1;
    // The parts of the picture are not squeezed: a shrunken border still shows all of its border
    // pixels, only smaller.
    const Span middle{extent.x + low * squeeze, extent.y - high * squeeze, low / size,
                      1 - high / size};
    if (low > 0) spans.push_back({extent.x, middle.from, 0, middle.partFrom});
    if (high > 0) spans.push_back({middle.to, extent.y, middle.partTo, 1});

    const float part = size - low - high;
    // Stretched and Sliced fill the middle with one span. So does a picture that its borders use
    // up, as it has no tile to repeat.
    if ((fill != Fill::Tiled && fill != Fill::Fitted) || part <= 0) return spans.push_back(middle);
    const float length = middle.to - middle.from;
    // Fitted rounds to a whole number of tiles, at least one: a middle of 100 with tiles of 30
    // gets 3 of about 33.3.
    const float tile =
        fill == Fill::Fitted ? length / std::max(std::round(length / part), 1.f) : part;
    // Each edge is reckoned from its count and not added up, so the end of one tile is exactly the
    // start of the next and no seam opens.
    const auto edge = [&](float count) { return middle.from + count * tile; };
    const float end = std::min(middle.to, seen.y);
    // Starts at the first tile that reaches into `seen`. With tiles of 10 from 0 and 25 to 47
    // seen, it gives those at 20, 30 and 40.
    for (float i = std::max(std::floor((seen.x - middle.from) / tile), 0.f); edge(i) < end; ++i) {
        const float to = std::min(edge(i + 1), middle.to);
        // A tile cut short shows as much less of the picture. If the middle starts at 0.2 and
        // takes 0.6 of the picture, half a tile ends at 0.2 + 0.5 * 0.6 = 0.5.
        spans.push_back({edge(i), to, middle.partFrom,
                         middle.partFrom + (to - edge(i)) / tile * (part / size)});
    }
}

}  // namespace

Painter::Painter(const Mat4& projection, Vec2 targetSize)
    : projection_(projection), targetSize_(targetSize) {}

// Sends what still waits and turns the scissor test off, so the next painter starts without a
// clip.
Painter::~Painter() {
    SetClip(std::nullopt);
}

void Painter::SetClip(std::optional<Rect> pixels) {
    // The scissor applies when the batch is sent, so what was gathered under the old clip has to
    // go first.
    Flush();
    clip_ = pixels;
    // The clip is kept even so, since Survey asks whether there is one.
    if (surveying_) return;
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = glm::round(pixels->min);
    // Both edges are rounded before they are subtracted, so rectangles that share an edge meet
    // without gap or overlap: 10.4 to 20.6 becomes 10 to 21, a width of 11. A negative size would
    // be an error to glScissor, so it becomes 0.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels->max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

// On the plane z = 0 the z column of the matrix does nothing, and depth doesn't matter here, so a
// 3x3 matrix is left that takes plane points to the target. Its inverse takes the target's corners
// back to the plane.
Rect Painter::VisibleArea() const {
    constexpr Rect kEverything{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
    if (listing_) return kEverything;
    const Mat4 m = projection_ * transform_;
    const auto column = [&](int i) { return Vec3(m[i].x, m[i].y, m[i].w); };
    const glm::mat3 toPlane = glm::inverse(glm::mat3(column(0), column(1), column(3)));

    // Starts inside out, so that the first corner sets both ends.
    Rect area{kEverything.max, kEverything.min};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 point = toPlane * Vec3(corner, 1);
        // z is one over the w that the point would have, so one that isn't positive means the
        // corner's line doesn't meet the plane in front of the camera. Written as !(z > 0) it also
        // catches the NaN of a matrix with no inverse.
        if (!(point.z > 0) || !std::isfinite(point.x + point.y)) return kEverything;  // edge on
        area.min = glm::min(area.min, Vec2(point) / point.z);
        area.max = glm::max(area.max, Vec2(point) / point.z);
    }
    return area;
}

void Painter::Use(const Paint& paint) {
    // Flush reads paint_ and batchTransform_, so it must run before they are replaced. A new
    // transform alone ends the batch only for shaders that place vertices; for the others Draw has
    // already applied it.
    if (paint != paint_ || (PlacesItself(paint) && transform_ != batchTransform_)) Flush();
    paint_ = paint;
    batchTransform_ = transform_;
}

void Painter::SetCoverage(Coverage* coverage, int drawing, bool surveying) {
    Flush();
    // What Survey gathered is marked under the old number only when the next drawing is announced,
    // so a survey needs one more call after its last drawing. This must come before the members
    // below change.
    if (surveying_) coverage_->Mark(drawing_);
    coverage_ = coverage;
    drawing_ = drawing;
    surveying_ = coverage && surveying;
}

// Works out where the vertices land in pixels. While surveying it hands opaque triangles to the
// coverage, and otherwise copies to `kept` those that may still be seen.
bool Painter::Survey(std::span<const Vertex> vertices, std::span<const Index> indices,
                     const Paint& paint, std::vector<Index>& kept) {
    kept.clear();
    // Where a shader moves the vertices itself, nobody knows where they end up.
    if (PlacesItself(paint)) {
        kept.assign(indices.begin(), indices.end());
        // Such triangles are always drawn, and never count as covering anything.
        return !surveying_;
    }
    const Blend blend =
        paint.blend != Blend::Alpha || !paint.material ? paint.blend : paint.material->blend;
    // A clip may cut a triangle short, so a clipped one can't be said to cover all of its shape.
    const bool opaque = blend == Blend::Opaque && !clip_;
    if (surveying_ && !opaque) return false;

    const Mat4 toTarget = projection_ * transform_;
    static std::vector<Vec2> pixels;
    pixels.clear();
    bool inFront = true;
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = toTarget * Vec4(vertex.position, 1);
        // From -1..1 to pixels: 0.5 across a target 800 wide lands at (0.25 + 0.5) * 800 = 600.
        pixels.push_back((Vec2(clip) / clip.w * 0.5f + 0.5f) * targetSize_);
        // One vertex behind the camera spoils the division by w, so then the whole call is neither
        // gathered nor left out.
        inFront = inFront && clip.w > 0;
    }
    if (surveying_) {
        if (inFront) coverage_->Gather(pixels, indices);
        return false;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = pixels[static_cast<std::size_t>(indices[i])];
        const Vec2 b = pixels[static_cast<std::size_t>(indices[i + 1])];
        const Vec2 c = pixels[static_cast<std::size_t>(indices[i + 2])];
        // The box holds the whole triangle, so when the box is hidden the triangle is too. A
        // triangle whose box is only partly hidden is drawn.
        const Rect around{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        // Outside the clip, as in the other bands of what is open, it would be drawn for nothing.
        if (inFront &&
            (coverage_->Hides(around, drawing_) || (clip_ && !clip_->Overlaps(around)))) {
            continue;
        }
        kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                    indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    return !kept.empty();
}

void Painter::Measure(std::span<const Vertex> vertices, std::span<const Index> indices,
                      const Paint& paint) const {
    // A few triangles tell as much as all of a particle system's.
    constexpr std::size_t kTriangles = 8;
    Texture* texture = paint.texture;
    if (!texture && paint.material) texture = paint.material->mainTexture.get();
    if (listing_ || !texture || !texture->GetKind().mipmapped) return;

    const Mat4 toTarget = projection_ * transform_;
    const auto pixel = [&](const Vertex& vertex) {
        const Vec4 clip = toTarget * Vec4(vertex.position, 1);
        // A vertex behind the camera goes to infinity, which makes `turn` below infinite or NaN
        // and skips its triangle.
        return clip.w > 0 ? (Vec2(clip) / clip.w * 0.5f + 0.5f) * targetSize_ : Vec2(kInfinity);
    };
    for (std::size_t i = 0; i + 2 < std::min(indices.size(), 3 * kTriangles); i += 3) {
        const Vertex& a = vertices[static_cast<std::size_t>(indices[i])];
        const Vertex& b = vertices[static_cast<std::size_t>(indices[i + 1])];
        const Vertex& c = vertices[static_cast<std::size_t>(indices[i + 2])];
        const Vec2 at = pixel(a);
        // Two sides of the triangle in pixels. The same sides in texture coordinates, times the
        // inverse of this, give the texture step for one pixel: a picture shown whole over 100
        // pixels steps by 0.01.
        const glm::mat2 across(pixel(b) - at, pixel(c) - at);
        const float turn = glm::determinant(across);
        // A triangle seen edge on has almost no area in pixels, and its inverse would be huge or
        // not exist.
        if (!std::isfinite(turn) || std::abs(turn) < 1e-6f) continue;
        texture->Shown(glm::mat2(b.uv - a.uv, c.uv - a.uv) * glm::inverse(across));
    }
}

void Painter::Draw(std::span<const Vertex> vertices, std::span<const Index> indices,
                   const Paint& paint, Color tint) {
    if (indices.empty()) return;
    // Measured before Survey drops anything, and while surveying too, so the texture hears of a
    // draw before its triangles are sent.
    Measure(vertices, indices, paint);
    if (coverage_) {
        static std::vector<Index> kept;
        if (!Survey(vertices, indices, paint, kept)) return;
        indices = kept;
    }
    Use(paint);
    // Read after Use, which may have emptied the batch.
    const auto first = static_cast<Index>(batchVertices.size());
    // Vertices are placed here and not on the device, so that draws with different transforms can
    // share a batch.
    const Mat4 transform = PlacesItself(paint) ? Mat4(1) : transform_;
    // All vertices are copied, even those of triangles left out, so that the indices keep their
    // meaning.
    for (const auto& [position, uv, color] : vertices) {
        batchVertices.push_back({Vec3(transform * Vec4(position, 1)), uv, color * tint});
    }
    // Indices count from the start of the batch: with 4 vertices already waiting, index 2 becomes
    // 6.
    for (const Index index : indices) batchIndices.push_back(first + index);
}

void Painter::DrawQuad(const Rect& area, const Rect& uv, Color color, const Paint& paint) {
    DrawGradient(area, uv, color, color, paint);
}

void Painter::DrawGradient(const Rect& area, const Rect& uv, Color bottom, Color top,
                           const Paint& paint) {
    Draw(Corners(area, uv, bottom, top), kQuad, paint);
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, const PictureStyle& style) {
    if (style.color.a <= 0) return;
    const Rect visible = VisibleArea();
    if (style.fill == Fill::Stretched) return DrawPart(picture, area, kWhole, visible, style);

    static std::vector<Span> columns;
    static std::vector<Span> rows;
    const Vec2 size = picture.Size() * style.scale;
    const Vec4 border = picture.border * style.scale;
    // The border holds left, bottom, right and top in x, y, z and w, so the columns take x and z
    // and the rows y and w.
    Divide({area.min.x, area.max.x}, {visible.min.x, visible.max.x}, size.x, border.x, border.z,
           style.fill, columns);
    Divide({area.min.y, area.max.y}, {visible.min.y, visible.max.y}, size.y, border.y, border.w,
           style.fill, rows);
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            DrawPart(picture, {{x.from, y.from}, {x.to, y.to}},
                     {{x.partFrom, y.partFrom}, {x.partTo, y.partTo}}, visible, style);
        }
    }
}

Picture::Drawn Painter::DrawnIn(const PictureStyle& style) {
    return style.material ? Picture::Drawn::Whole : Picture::Drawn::InPatches;
}

void Painter::DrawPart(const Picture& picture, const Rect& area, const Rect& part,
                       const Rect& visible, const PictureStyle& style) {
    // A part that is empty or runs backwards also goes as one quad, because place() divides by its
    // size and the cutting below needs min to be under max.
    if (DrawnIn(style) == Picture::Drawn::Whole || part.Size().x <= 0 || part.Size().y <= 0) {
        // A shader of its own may read the texture anywhere, so nothing can be left out.
        return DrawQuad(area, part, style.color,
                        {picture.GetTexture().get(), style.material, style.blend});
    }

    // Only a full tint under plain Alpha blending leaves solid pixels solid, so only then may a
    // patch go out as Opaque.
    const bool covers = style.blend == Blend::Alpha && style.color.a >= 1;
    // The shader clamps a tint before it meets the texture; plain patches must match.
    const Color tint{Clamp01(style.color.r), Clamp01(style.color.g), Clamp01(style.color.b),
                     Clamp01(style.color.a)};
    // From the picture's coordinates to the drawing's: with a part from 0.2 to 0.6 over an area
    // from 0 to 100, 0.3 lies a quarter of the way along, at 25.
    const auto place = [&](Vec2 uv) {
        return glm::mix(area.min, area.max, (uv - part.min) / part.Size());
    };
    const Paint textured{&picture.PatchTexture(), nullptr, style.blend};
    if (listing_) {
        // Which ways the patches draw is known only once the picture is read: all of them.
        for (const Paint& paint : {textured, Paint{textured.texture, nullptr, Blend::Opaque},
                                   Paint{.blend = style.blend}, Paint{.blend = Blend::Opaque}}) {
            DrawQuad({}, {}, {}, paint);
        }
        return;
    }
    // Before the picture is read, so that it is read with the levels this draw needs.
    Measure(Corners(area, part, {}, {}), kQuad, textured);
    const std::vector<PicturePatch>& patches = picture.Patches();
    for (const PicturePatch& patch : patches) {
        const Rect uv{glm::max(patch.area.min, part.min), glm::min(patch.area.max, part.max)};
        // A patch that only touches the part's edge has nothing to show.
        if (uv.min.x >= uv.max.x || uv.min.y >= uv.max.y) continue;
        const Rect piece{place(uv.min), place(uv.max)};
        // The area may be given mirrored, with min above max, so the piece is put in order for
        // this test only; the quad itself stays mirrored.
        if (!visible.Overlaps({glm::min(piece.min, piece.max), glm::max(piece.min, piece.max)})) {
            continue;
        }
        // Patches may lie elsewhere in the texture than in the picture, so a point is carried over
        // by how far along its patch it is.
        const auto texel = [&](Vec2 at) {
            return patch.texels.min +
                   (at - patch.area.min) / patch.area.Size() * patch.texels.Size();
        };
        // Opaque gives the same pixels here without blending, and lets Survey count the patch as
        // hiding what is beneath it.
        if (patch.kind == PicturePatch::Kind::Covering && covers) {
            DrawQuad(piece, {texel(uv.min), texel(uv.max)}, style.color,
                     {textured.texture, nullptr, Blend::Opaque});
            continue;
        }
        // Rests on the order of the Kind values: Textured and those after it need the texture, and
        // those before it are drawn from their colours alone.
        if (patch.kind >= PicturePatch::Kind::Textured) {
            DrawQuad(piece, {texel(uv.min), texel(uv.max)}, style.color, textured);
            continue;
        }
        // A patch that was cut takes the colours at its cut edges, so its gradient doesn't shift.
        // Cut at 0.3, one from 0.2 to 0.6 starts a quarter of the way from bottom to top.
        const auto colorAt = [&](float v) {
            const float along = (v - patch.area.min.y) / patch.area.Size().y;
            return Lerp(patch.bottom, patch.top, along) * tint;
        };
        const bool opaque = covers && patch.kind == PicturePatch::Kind::Solid;
        DrawGradient(piece, uv, colorAt(uv.min.y), colorAt(uv.max.y),
                     {.blend = opaque ? Blend::Opaque : style.blend});
    }
}

void Painter::Flush() {
    if (batchIndices.empty()) return;
    // Compared and noted as resolved, so paints that come out the same are listed once.
    const Paint paint = Resolved(paint_);
    if (listing_) {
        if (std::ranges::find(*listing_, paint) == listing_->end()) listing_->push_back(paint);
    } else {
        Note(paint);
        SetBlend(paint.blend);
        paint.material->GetShader().Use(*paint.material, paint.texture,
                                        {projection_, batchTransform_, targetSize_});
        SendBatch();
    }
    // Emptied when listing as well, or the next paint would carry these triangles along. The
    // vectors keep their memory for the next batch.
    batchVertices.clear();
    batchIndices.clear();
}

void Painter::Note(const Paint& paint) {
    // Asked once for each painter, which must therefore keep to the target it first drew to.
    if (!toTexture_) {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        toTexture_ = static_cast<unsigned>(bound) != Surface::Framebuffer();
    }
    const Material& material = *paint.material;
    // With no texture, a default Kind stands in, so all such draws with equal settings count as
    // one state.
    const DrawState state{&material.GetShader(), paint.blend,
                          paint.texture ? paint.texture->GetKind() : Texture::Kind{},
                          material.repeat || material.MovesTexture(), *toTexture_};
    if (std::ranges::find(Drawn(), state) == Drawn().end()) Drawn().push_back(state);
}

// The list grows as new states are drawn, so don't hold iterators into it across a draw.
const std::vector<DrawState>& Painter::StatesDrawn() {
    return Drawn();
}

}  // namespace talvoro
