/*
 * Turns the points of an object's PolygonCollider into drawn ground, keeping only the squares near
 * the view. OnCreate takes the bounds from the points and has Dress resolve palette and style into
 * look_ and body_; the first Draw makes outline_, which is kept from then on. Later drawings ask
 * ChunksIn for the squares in view, which builds those it lacks from outline_ and look_ and
 * forgets distant ones. Outline, bounds and squares are all in the object's own space.
 */
#include "engine/render/terrain.h"

#include "engine/physics/colliders.h"
#include "engine/render/codecs.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

constexpr int kGhostOrder = -10;
// Counted in squares on each side, so small movements back and forth don't build the same ground
// again.
constexpr int kSquaresKept = 2;  // beyond the view

// Colours are roles of the palette, and pictures lie below "terrain/STYLE".
struct TerrainStyle {
    static constexpr auto kFolder = "data/terrain";

    std::string near;  // the body's colour at the top
    std::string deep;
    std::string rim;
    float roughness = 0;
    float topStep = 1;
    float tuftShare = 0;

    static void Describe(Schema<TerrainStyle>& schema) {
        schema.Field("near", &TerrainStyle::near).Required();
        schema.Field("deep", &TerrainStyle::deep).Required();
        schema.Field("rim", &TerrainStyle::rim).Required();
        schema.Field("roughness", &TerrainStyle::roughness);
        schema.Field("topStep", &TerrainStyle::topStep);
        schema.Field("tuftShare", &TerrainStyle::tuftShare);
    }
};

// Null stands for a layer without a picture, so Draw can make its paints without asking which
// pictures the style has.
Texture* TextureOf(const Picture* picture) {
    return picture ? picture->GetTexture().get() : nullptr;
}

}  // namespace

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Extends<Renderer>();
    schema.Field("palette", &Terrain::palette).Required();
    schema.Field("style", &Terrain::style);
    schema.Field("edge", &Terrain::edge);
    schema.Field("fill", &Terrain::fill);
    schema.Field("ghost", &Terrain::ghost);
    schema.Field("joins", &Terrain::joins);
}

void Terrain::OnCreate() {
    const Ref<PolygonCollider> collider = Get<PolygonCollider>();
    // The bounds start from the first point, so this check has to come before them.
    if (!collider || collider->points.size() < 3)
        palette.Fail("a Terrain needs a PolygonCollider of three points or more");
    bounds_ = {Vec3(collider->points[0], 0), Vec3(collider->points[0], 0)};
    for (const Vec2 point : collider->points) {
        // Each point gets a margin of 1 on all sides, for what is drawn past the outline: points
        // from (0, 0) to (10, 4) give bounds from (-1, -1) to (11, 5). ChunksIn builds no squares
        // beyond those the bounds touch.
        bounds_.min = glm::min(bounds_.min, Vec3(point - 1.f, 0));
        bounds_.max = glm::max(bounds_.max, Vec3(point + 1.f, 0));
    }
    if (ghost) collider->SetEnabled(false);
    // An order other than 0 is kept, so a scene can still place a ghost itself.
    if (ghost && order == 0) order = kGhostOrder;
    Dress();
}

void Terrain::Dress() {
    // Colours are looked up as PALETTE.ROLE and pictures below "terrain/", both with the palette's
    // place in its file. A part of a style adds the palette's name: for the style "earth" and a
    // palette "cave", the body's picture is "terrain/earth/fill@cave".
    const auto role = [&](const std::string& name) {
        return ReadAs<Color>(Node::Scalar(palette.Text() + '.' + name, palette.Where()));
    };
    const auto picture = [&](const std::string& name) {
        return ReadAs<const Picture*>(Node::Scalar("terrain/" + name, palette.Where()));
    };
    // A ghost reads no style and leaves body_ and look_.fill null and roughness_ at 0. Code that
    // uses the body's material or picture has to allow for that.
    if (ghost) {
        look_ = {.top = picture("ghost"),
                 .rim = role("ghost").WithAlpha(0.9f),
                 .shadow = role("ghost").WithAlpha(0.09f),
                 .ghost = true};
        return;
    }

    const Asset<TerrainStyle> rules = ReadAs<Asset<TerrainStyle>>(style);
    const auto part = [&](const char* name) {
        return picture(style.Text() + '/' + name + '@' + palette.Text());
    };
    // A null top is what turns the bright edge off: ChunkBuilder then skips ends and tufts as
    // well, since AddTop makes all three.
    look_ = {.fill = part("fill"),
             .top = edge ? part("top") : nullptr,
             .end = edge ? part("end") : nullptr,
             .tufts = edge && rules->tuftShare > 0 ? part("tufts") : nullptr,
             .rim = role(rules->rim),
             .shadow = role("shadow").WithAlpha(0.2f),
             .topStep = rules->topStep,
             .tuftShare = rules->tuftShare};
    roughness_ = rules->roughness;
    body_ = std::make_shared<Material>("terrain");
    // A fill of its own replaces both colours, so the body no longer changes with depth.
    body_->SetColor("_Near", fill.value_or(role(rules->near)));
    body_->SetColor("_Deep", fill.value_or(role(rules->deep)));
}

bool IsFixed(const Object& ground) {
    for (const auto& component : ground.Components()) {
        const Component* part = component.get();
        // Any other kind of component makes the answer no, even one that never moves anything. The
        // parents are then asked the same, up to the root, and an inactive one among them also
        // gives no.
        if (!dynamic_cast<const Renderer*>(part) && !dynamic_cast<const Collider*>(part)) {
            return false;
        }
    }
    return ground.IsActive() && (!ground.Parent() || IsFixed(*ground.Parent()));
}

bool Terrain::LooksLike(const Terrain& other) const {
    // Neither edge nor color is compared, so grounds that differ only in these still count as
    // alike. Ghosts match nothing, not even each other.
    return !ghost && !other.ghost && order == other.order && fill == other.fill &&
           palette.Text() == other.palette.Text() && style.Text() == other.style.Text();
}

bool Terrain::StaysPut() const {
    return joins || IsFixed(Owner());
}

// The outlines, in this one's space, of the grounds that stay put, look the same and reach it.
std::vector<std::vector<Vec2>> Terrain::CoveringLookalikes() const {
    std::vector<std::vector<Vec2>> outlines;
    // Ground that may move gets no neighbours, because the outline is made once and wouldn't
    // follow a change in what touches it.
    if (ghost || !StaysPut()) return outlines;
    const Bounds mine = WorldBounds();
    for (const Ref<Terrain>& other : FindAll<Terrain>()) {
        if (other.Get() == this || !LooksLike(*other) || !other->StaysPut()) continue;
        const Bounds theirs = other->WorldBounds();
        // Bounds that only touch still pass, as the comparisons are strict. The margin from
        // OnCreate also lets grounds through that merely lie close; the outlines themselves have
        // to decide.
        if (glm::any(glm::lessThan(Vec2(theirs.max), Vec2(mine.min))) ||
            glm::any(glm::lessThan(Vec2(mine.max), Vec2(theirs.min)))) {
            continue;
        }
        const Ref<PolygonCollider> collider = other->Get<PolygonCollider>();
        if (!collider) continue;
        std::vector<Vec2>& outline = outlines.emplace_back();
        for (const Vec2 point : collider->points) {
            // The two objects may be placed, turned or scaled differently, so each point goes
            // through world space into this object's space, where outline_ lies.
            outline.push_back(Vec2(Owner().ToLocal(other->Owner().ToWorld({point, 0}))));
        }
    }
    return outlines;
}

void Terrain::Prepare() const {
    for (const Picture* picture : {look_.fill, look_.top, look_.end, look_.tufts}) {
        if (picture) picture->Expect(Picture::Drawn::Whole);
    }
}

void Terrain::OnInvisible() {
    // The outline stays, so coming back into view costs only the squares seen then. SquaresBuilt
    // goes on counting them.
    chunks_.clear();
}

std::vector<const TerrainChunk*> Terrain::ChunksIn(const Rect& area) {
    constexpr float kSize = TerrainChunk::kSize;
    const auto squareAt = [&](Vec2 point) -> glm::ivec2 {
        // Clamping to the bounds keeps a wide view from visiting empty squares. Rounding down, not
        // towards zero, puts x = -3 in square -1, not 0.
        return glm::floor(glm::clamp(point, Vec2(bounds_.min), Vec2(bounds_.max)) / kSize);
    };
    // Triangles may reach out of their square, so the view is widened by that much. A view from 3
    // to 20 across becomes 1.5 to 21.5 and needs squares 0 to 2; those from -2 to 4 are kept if
    // already built.
    const glm::ivec2 first = squareAt(area.min - TerrainChunk::kOverhang);
    const glm::ivec2 last = squareAt(area.max + TerrainChunk::kOverhang);
    std::erase_if(chunks_, [&](const auto& chunk) {
        const glm::ivec2 square{chunk.first.first, chunk.first.second};
        return square != glm::clamp(square, first - kSquaresKept, last + kSquaresKept);
    });

    std::vector<const TerrainChunk*> chunks;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Rect square{Vec2(x, y) * kSize, Vec2(x + 1, y + 1) * kSize};
            // Only a square that isn't there yet is built. The pointers collected here survive
            // later insertions, as a map doesn't move its entries, but not the next call's erasing
            // or OnInvisible.
            const auto [chunk, made] = chunks_.try_emplace({x, y}, outline_, look_, square);
            built_ += made ? 1 : 0;
            chunks.push_back(&chunk->second);
        }
    }
    return chunks;
}

void Terrain::Draw(Painter& painter) {
    if (const Ref<PolygonCollider> collider = Get<PolygonCollider>();
        collider && outline_.empty()) {
        // Made at the first drawing, when all the ground of the scene is there.
        const std::vector<std::vector<Vec2>> others = CoveringLookalikes();
        const auto covered = [&](Vec2 point) {
            return std::ranges::any_of(others,
                                       [&](const auto& other) { return Encloses(other, point); });
        };
        outline_ = CutOutline(collider->points, roughness_,
                              others.empty() ? CoveredFn{} : CoveredFn{covered});
    }
    if (color.a <= 0 || outline_.empty()) return;

    // The band along the top has texture coordinates beyond 1, so its picture must repeat. Nothing
    // in this material depends on a terrain, so all of them share it.
    static const Material repeating = [] {
        Material material;
        material.repeat = true;
        return material;
    }();
    if (body_) body_->SetColor("_Color", color);
    // In the order of TerrainChunk::Layer, since the loop below picks a paint by its layer's
    // number. The body can do without blending only with its own material and full alpha; a
    // ghost's is a faint shadow.
    const Paint paints[TerrainChunk::kLayerCount] = {
        {TextureOf(look_.fill), body_.get(), body_ && color.a >= 1 ? Blend::Opaque : Blend::Alpha},
        {},
        {TextureOf(look_.tufts)},
        {TextureOf(look_.top), &repeating},
        {TextureOf(look_.end)}};

    // Only the ways it draws are wanted, and the ground out of view needn't be built for them.
    if (painter.IsListing()) {
        for (const Paint& paint : paints) painter.DrawQuad({}, {}, {}, paint);
        return;
    }
    const std::vector<const TerrainChunk*> chunks = ChunksIn(painter.VisibleArea());
    // Layers are the outer loop because squares overhang each other: drawn square by square, one's
    // body could cover its neighbour's rim or top.
    for (int layer = 0; layer < TerrainChunk::kLayerCount; ++layer) {
        // The body's vertices carry the shade in place of a colour, so its tint goes in through
        // the material's "_Color" and isn't applied here again.
        const Color tint = layer == TerrainChunk::Body && body_ ? Color{} : color;
        for (const TerrainChunk* chunk : chunks) {
            const auto& [vertices, indices] = chunk->layers[layer];
            painter.Draw(vertices, indices, paints[layer], tint);
        }
    }
}

}  // namespace talvoro
