/*
 * Plans the scattered scenery from the scene's own geometry and writes it as template text. Survey
 * gathers the ground outlines and the areas to keep free, Plan adds the hand-set stretches and
 * lets Scatter choose the pieces, and Written turns these into text. OnStart builds from that text
 * directly, while Sections splits the same plan among the streamer's files. In between, both
 * worlds share the outside's coordinates, and only Written moves the inside pieces back down.
 */
#include "level/dressing/dressing.h"

#include <fmt/format.h>

#include "engine/physics/colliders.h"
#include "engine/render/terrain.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/layer_name.h"

namespace talvoro {
namespace {

constexpr float kWorldGap = 500;
// Indexed by the number that WorldOf returns.
constexpr const char* kWorldNames[] = {"outside", "inside"};

// The drawing orders of doors, hazards, pickups and hand-placed pieces, short of the cat.
constexpr int kFirstPlayOrder = -450;
constexpr int kLastPlayOrder = 99;

int WorldOf(float y) {
    // The inside lies 500 below the outside, so the border is halfway, at -250: a height of -100
    // is outside and -480 is inside.
    return y < -kWorldGap / 2 ? 1 : 0;
}

// Nothing grows on planks, and ice must be seen to be ice.
bool IsFertile(const Terrain& terrain) {
    const std::string& style = terrain.style.Text();
    return terrain.Owner().layer == Layer(LayerName::Ground) && style != "wood" && style != "ice";
}

void AddGround(Site& site, const PolygonCollider& collider) {
    const Object& ground = collider.Owner();
    const Ref<Terrain> terrain = ground.Get<Terrain>();
    if (collider.points.empty() || !terrain) return;
    // The first point decides for the whole outline, so a piece of ground counts for one world
    // only.
    const int world = WorldOf(ground.ToWorld({collider.points[0], 0}).y);
    std::vector<Vec2> outline;
    outline.reserve(collider.points.size());
    for (const Vec2 point : collider.points) {
        // Inside ground is lifted by the gap, so that -480 becomes 20 and lines up with the ground
        // outside.
        outline.push_back(Vec2(ground.ToWorld({point, 0})) + Vec2(0, world * kWorldGap));
    }
    // Ground that is barren or not fixed is still added, only marked as such.
    site.worlds[world].Add(outline, IsFertile(*terrain) && IsFixed(ground));
}

// In both worlds, so that the dressing doesn't change round something that only one has.
void KeepClear(Site& site, const Bounds& box) {
    const Vec2 lift{0, WorldOf(box.Centre().y) * kWorldGap};
    site.keptClear.push_back({Vec2(box.min) + lift, Vec2(box.max) + lift});
}

Site Survey() {
    Site site;
    for (const Ref<PolygonCollider>& collider : FindAll<PolygonCollider>(Among::All)) {
        if (collider->IsEnabled()) AddGround(site, *collider);
    }
    for (const Ref<Renderer>& drawn : FindAll<Renderer>(Among::All)) {
        const bool inPlay = drawn->order >= kFirstPlayOrder && drawn->order <= kLastPlayOrder;
        // Terrain is left out because its outline is already in the site as ground; keeping its
        // bounds clear would leave no room on it.
        if (inPlay && !drawn->additive && !drawn->Get<Terrain>()) {
            KeepClear(site, drawn->WorldBounds());
        }
    }
    for (const Ref<Collider>& collider : FindAll<Collider>(Among::All)) {
        // Hazards are kept clear by their colliders too, whatever their drawing order and even if
        // nothing is drawn for them.
        if (collider->Owner().layer == Layer(LayerName::Danger)) {
            KeepClear(site, collider->WorldBounds());
        }
    }
    return site;
}

}  // namespace

void DressingRules::Describe(Schema<DressingRules>& schema) {
    schema.Field("rules", &DressingRules::rules);
}

void Dressing::Describe(Schema<Dressing>& schema) {
    schema.Field("rules", &Dressing::rules).Required();
    schema.Field("chapter", &Dressing::chapter).Required();
    schema.Field("seed", &Dressing::seed);
    schema.Field("density", &Dressing::density);
    schema.Field("clear", &Dressing::clear);
}

void Dressing::OnStart() {
    // With a streamer on the same object, the pieces come through Sections instead, and building
    // them here would double them.
    if (Get<DynamicLoading>()) return;
    const Node text = Node::Parse(Written("pieces", Plan()), "the scattered dressing");
    ReadAs<Template>(text, {&Owner()}).Make({.parent = Owner(), .position = Vec3{}});
}

std::map<std::string, std::string> Dressing::Sections() const {
    // Only for an object that has a DynamicLoading, as it is used without a check.
    const DynamicLoading& streamer = *Get<DynamicLoading>();
    std::map<int, std::vector<Piece>> bySection;
    for (const Piece& piece : Plan()) {
        // With sections 40 long, a piece at x = 95.7 goes to section 2. Pieces beyond either end
        // are clamped into the outermost section, so none is lost.
        const int number = static_cast<int>(piece.at.x) / streamer.config->lengthX;
        bySection[std::clamp(number, streamer.leftEdge, streamer.rightEdge)].push_back(piece);
    }
    std::map<std::string, std::string> sections;
    for (int number = streamer.leftEdge; number <= streamer.rightEdge; ++number) {
        // Indexing the map makes an empty list where a section has no pieces, so each section
        // still gets its text.
        sections[streamer.FileOf(number)] =
            Written(fmt::format("section{}", number), bySection[number]);
    }
    return sections;
}

std::vector<Piece> Dressing::Plan() const {
    Site site = Survey();
    for (const Vec2 stretch : clear) {
        // A stretch runs from x to y along the level and is clear at every height.
        site.keptClear.push_back({{stretch.x, -kInfinity}, {stretch.y, kInfinity}});
    }
    return Scatter(site, rules->rules, seed, density);
}

std::string Dressing::Written(const std::string& name, std::span<const Piece> pieces) const {
    std::string text = fmt::format("name: {}\nset: {{chapter: {}}}\nchildren:\n", name, chapter);
    for (const Piece& piece : pieces) {
        const std::string kind = piece.kind.empty() ? "" : "kind: " + piece.kind + ", ";
        for (const int world : {0, 1}) {
            if (!piece.inWorld[world]) continue;
            // Doubled braces come out as single ones. A piece that stands in both worlds gets two
            // entries: at a height of 3.5 it is written as 3.50 outside and -496.50 inside.
            text += fmt::format(
                "- {{use: {}, with: {{{}order: {}}}, set: {{world: {}}}, "
                "at: [{:.2f}, {:.2f}], scale: [{:.2f}, {:.2f}]}}\n",
                piece.rule->use, kind, piece.rule->order, kWorldNames[world], piece.at.x,
                piece.at.y - world * kWorldGap, piece.scale.x, piece.scale.y);
        }
    }
    return text;
}

}  // namespace talvoro
