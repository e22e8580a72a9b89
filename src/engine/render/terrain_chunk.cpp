/*
 * Builds the triangles for one square of a terrain, sorted into layers. The TerrainChunk
 * constructor runs a ChunkBuilder, which first picks the outline's edges near the square, then
 * fills the body and adds rim, top, ends and tufts to the edges that start inside. It relies on
 * the outline that CutOutline gives: counterclockwise, closed by a repeat of its first corner, and
 * with no standable run going past the end. Everything comes from the outline and the look alone,
 * so a square dropped and built again is the same.
 */
#include "engine/render/terrain_chunk.h"

#include "engine/render/picture.h"

namespace talvoro {
namespace {

using Corner = TerrainCorner;

// A square of 8 is cut into 4 by 4 cells. Shades are worked out at the quads' corners and blended
// between them, so larger cells would blur the dark below the top.
constexpr float kCell = 2;          // the body's shading is worked out this finely
constexpr float kShadeDepth = 6;    // below the top, where the body is darkest
constexpr float kSideShade = 0.5f;  // at a side or an underside far from any top
constexpr float kTuftSpacing = 0.33f;
constexpr float kGhostSideAlpha = 0.6f;

float DistanceTo(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    return glm::distance(point, Lerp(a, b, glm::dot(point - a, edge) / glm::dot(edge, edge)));
}

// Every edge of the outline belongs to the chunk that holds its first corner.
class ChunkBuilder {
public:
    ChunkBuilder(TerrainChunk& chunk, std::span<const Corner> outline, const TerrainLook& look,
                 const Rect& square)
        : layers_(chunk.layers), outline_(outline), look_(look), square_(square) {
        // Edges from farther than kShadeDepth around the square are left out of the shading too,
        // which keeps its cost down on long outlines.
        const Rect around{square.min - kShadeDepth, square.max + kShadeDepth};
        // The last corner only closes the loop and starts no edge.
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            if (around.Contains(outline[i].at)) near_.push_back(i);
        }
    }

    void Build() {
        AddBody();
        for (const std::size_t i : near_) {
            const Vec2 at = outline_[i].at;
            // A corner right on the upper or right border is left to the next square, or its edge
            // would be drawn twice: with squares 0 to 8 and 8 to 16, a corner at x = 8 belongs to
            // the second.
            if (!square_.Contains(at) || at.x == square_.max.x || at.y == square_.max.y) continue;
            if (look_.ghost) {
                AddDashes(outline_[i], outline_[i + 1]);
                continue;
            }
            if (!outline_[i].joined) AddRim(outline_[i], outline_[i + 1]);
            if (outline_[i].standable && look_.top) AddTop(i);
        }
    }

private:
    // A line across the outline, where the pictures along the top are pinned.
    struct Rib {
        Vec2 at;
        // Its length scales the band's height, so it needn't be a unit vector: mitres and tufts
        // make use of that.
        Vec2 up;
    };

    float ShadeAt(Vec2 point) const {
        float shade = 1;
        for (const std::size_t i : near_) {
            // A joined edge lies against more ground, so it must not darken the body or a seam
            // would show.
            if (outline_[i].joined) continue;
            const float depth = DistanceTo(point, outline_[i].at, outline_[i + 1].at) / kShadeDepth;
            // The nearest influence wins, and 1 means none. Below a standable edge the shade goes
            // from 0 to 1 over 6 units; 3 units down it is 0.5. From other edges it starts at 0.5
            // and is back at 1 after 3 units.
            shade = std::min(shade, outline_[i].standable ? depth : kSideShade + depth);
        }
        return shade;
    }

    void AddBody() {
        std::vector<Vec2> polygon;
        for (const Corner& corner : outline_) polygon.push_back(corner.at);
        // Clipping to the square first means each cell has only the few points left here to go
        // through, not the whole outline.
        polygon = ClipPolygon(std::move(polygon), square_);
        std::vector<Vec2> quads;
        for (float y = square_.min.y; y < square_.max.y; y += kCell) {
            for (float x = square_.min.x; x < square_.max.x; x += kCell) {
                FillPolygon(ClipPolygon(polygon, {{x, y}, {x + kCell, y + kCell}}), quads);
            }
        }
        // The terrain's shader reads the shade from the red channel.
        const auto vertex = [&](Vec2 at) -> Vertex {
            if (look_.ghost) return {{at, 0}, {}, look_.shadow};
            // Texture coordinates come from the place in the terrain and not in the square, so the
            // picture runs on across the squares' borders. With a picture 4 wide, x = 10 gets 2.5.
            return {{at, 0}, at / look_.fill->Size(), {ShadeAt(at), 0, 0, 1}};
        };
        for (std::size_t i = 0; i < quads.size(); i += 4) {
            layers_[TerrainChunk::Body].AddQuad({vertex(quads[i]), vertex(quads[i + 1]),
                                                 vertex(quads[i + 2]), vertex(quads[i + 3])});
        }
    }

    // A lit rim, a pixel or so that smooths the edge, and the shadow beyond it.
    void AddRim(const Corner& a, const Corner& b) {
        // Distances along the corner's outwards, from inside to outside. The clear ends keep their
        // colour and lose only alpha, so that the fade doesn't pass through another colour.
        const std::pair<float, Color> profile[] = {{-0.07f, look_.rim.WithAlpha(0)},
                                                   {0, look_.rim},
                                                   {0.025f, look_.shadow},
                                                   {0.3f, look_.shadow.WithAlpha(0)}};
        const auto vertex = [&](const Corner& corner, std::size_t step) -> Vertex {
            return {
                {corner.at + corner.outwards * profile[step].first, 0}, {}, profile[step].second};
        };
        for (std::size_t step = 1; step < std::size(profile); ++step) {
            // Neighbouring edges use the same mitred corner, so their strips meet without gap or
            // overlap.
            layers_[TerrainChunk::Rim].AddQuad(
                {vertex(a, step - 1), vertex(b, step - 1), vertex(b, step), vertex(a, step)});
        }
    }

    void AddBand(TerrainChunk::Layer layer, const Picture& picture, Rib a, Rib b, Vec2 u,
                 Color color = {}) {
        // The picture's pivot lies on the outline: an area from -0.5 to 0.25 in height hangs half
        // a unit below the line and rises a quarter above it.
        const float low = picture.area.min.y;
        const float high = picture.area.max.y;
        layers_[layer].AddQuad({{{{a.at + a.up * low, 0}, {u.x, 0}, color},
                                 {{b.at + b.up * low, 0}, {u.y, 0}, color},
                                 {{b.at + b.up * high, 0}, {u.y, 1}, color},
                                 {{a.at + a.up * high, 0}, {u.x, 1}, color}}});
    }

    void AddDashes(const Corner& a, const Corner& b) {
        // Dividing the distance along the outline by the picture's width lets the dots run on
        // round corners and from square to square. With the ghost's rim at 0.9, sides get an alpha
        // of 0.54.
        AddBand(TerrainChunk::Top, *look_.top, {a.at, a.outwards}, {b.at, b.outwards},
                Vec2(a.along, b.along) / look_.top->Size().x,
                look_.rim.WithAlpha(look_.rim.a * (a.standable ? 1 : kGhostSideAlpha)));
    }

    // Leans half way with the slope, so that neither a crest nor a hollow folds the picture.
    Vec2 UpAt(std::size_t corner, std::size_t first, std::size_t last) const {
        // The direction between both neighbours, so that the two edges meeting here get the same
        // rib. At the ends of the run the corner itself stands in for the neighbour that isn't
        // part of it.
        const Vec2 along = outline_[std::min(corner + 1, last)].at -
                           outline_[corner > first ? corner - 1 : first].at;
        // Adding two unit vectors gives the direction half way between them: on a slope of 30
        // degrees the picture leans 15.
        return Normalized(Normalized(Vec2(along.y, -along.x)) + Vec2(0, 1));
    }

    void AddTop(std::size_t edge) {
        // Finds the whole standable run around this edge, since ends and stretching depend on its
        // full length, also where it leaves the square. The walk forward has no other limit than a
        // corner that isn't standable, which the closing one has to be.
        std::size_t first = edge;
        std::size_t last = edge;
        while (first > 0 && outline_[first - 1].standable) --first;
        while (outline_[last].standable) ++last;

        const Corner& a = outline_[edge];
        const Corner& b = outline_[edge + 1];
        const auto ribAt = [&](float along) -> Rib {
            const float t = (along - a.along) / (b.along - a.along);
            return {Lerp(a.at, b.at, t),
                    Lerp(UpAt(edge, first, last), UpAt(edge + 1, first, last), t)};
        };

        // The band is stretched a little, to meet both of its ends on a whole step.
        const float length = outline_[last].along - outline_[first].along;
        // The end pictures take this much from each side of the run. On short runs the cap leaves
        // a tenth of the length between them, so stop stays above start and the division below is
        // sound.
        const float inset = std::min(look_.end->area.max.x, length * 0.45f);
        const float start = outline_[first].along + inset;
        const float stop = outline_[last].along - inset;
        // With start at 0.5, stop at 9.5 and a topStep of 2, the 9 units hold 4.5 steps, rounded
        // to 5. So 10 units of picture are squeezed into 9, and one 4 wide repeats 2.5 times.
        const float steps = std::max(std::round((stop - start) / look_.topStep), 1.f);
        const float uPerUnit = steps * look_.topStep / look_.top->Size().x / (stop - start);
        const float from = std::max(a.along, start);
        const float to = std::min(b.along, stop);
        // An edge wholly under an end picture adds nothing, nor does one that merely touches start
        // or stop, so each end is added by just one edge.
        if (from >= to) return;
        AddBand(TerrainChunk::Top, *look_.top, ribAt(from), ribAt(to),
                (Vec2(from, to) - start) * uPerUnit);

        // From the joint out to the end picture's far side. With an area from -0.25 to 0.5 across
        // it is 0.75 long and goes 0.25 past the run's end.
        const Vec2 reach = Normalized(b.at - a.at) * (inset - look_.end->area.min.x);
        // An exact comparison works, as from and to are copies of start and stop when the run's
        // limits fall in this edge.
        if (from == start) AddEnd(ribAt(from), -reach);
        if (to == stop) AddEnd(ribAt(to), reach);
        if (!look_.tufts) return;
        // Places are multiples of the spacing along the whole outline, so they don't shift where
        // edges meet. From 1 to 2 they are 1.32, 1.65 and 1.98.
        for (float i = std::ceil(from / kTuftSpacing); i * kTuftSpacing < to; ++i) {
            AddTuft(ribAt(i * kTuftSpacing).at);
        }
    }

    void AddEnd(Rib joint, Vec2 reach) {
        // The picture's left side goes to the far end and its right side to the joint. Standable
        // edges run leftwards, so the run's first end is on the right and comes out mirrored.
        AddBand(TerrainChunk::Ends, *look_.end, {joint.at + reach, joint.up}, joint, {0, 1});
    }

    void AddTuft(Vec2 at) {
        // Each salt gives the same place another number, so presence, kind, size and mirroring
        // don't depend on one another.
        if (NoiseAt(at) >= look_.tuftShare) return;
        const Vec2 size = look_.tufts->Size();
        // A picture of 4 by 1 holds four kinds. A noise of 0.6 picks number 2, which spans 0.5 to
        // 0.75 of the width.
        const float kinds = std::round(size.x / size.y);
        const float kind = std::floor(NoiseAt(at, 1) * kinds);
        const float scale = Lerp(0.65f, 1.1f, NoiseAt(at, 2));
        // A negative half swaps left and right and so mirrors the tuft. It stands upright on
        // slopes too, since its ribs point straight up.
        const Vec2 half{size.y * scale * Sign(NoiseAt(at, 3) - 0.5f) / 2, 0};
        AddBand(TerrainChunk::Tufts, *look_.tufts, {at - half, {0, scale}}, {at + half, {0, scale}},
                Vec2(kind, kind + 1) / kinds);
    }

    std::array<TerrainChunk::Triangles, TerrainChunk::kLayerCount>& layers_;
    std::span<const Corner> outline_;
    const TerrainLook& look_;
    Rect square_;
    std::vector<std::size_t> near_;  // the edges that may matter here
};

}  // namespace

void TerrainChunk::Triangles::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the corners go in, as the indices count from the layer's first vertex. The quad
    // is split along the line from its first to its third corner.
    const auto first = static_cast<Index>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const Index corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

TerrainChunk::TerrainChunk(std::span<const TerrainCorner> outline, const TerrainLook& look,
                           const Rect& square) {
    // The builder refers to the outline and the look only during this call; the finished chunk
    // keeps vertices and indices alone.
    ChunkBuilder(*this, outline, look, square).Build();
}

}  // namespace talvoro
