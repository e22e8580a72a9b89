#include "level/dressing/scatter.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr float kRoots = 0.1f;        // how far every picture reaches into the ground
constexpr float kMargin = 0.3f;       // beside what is kept clear
constexpr float kInTheWay = 2.5f;     // above this, a crown may reach behind things
constexpr float kThickestIsland = 8;  // nobody sees the underside of anything thicker
constexpr float kStorey = 3;          // pieces this far above each other aren't neighbours
constexpr Vec2 kView{25, 14};         // a rule spaced wider than this wants one in sight

// Dice that depend only on the place, so that a change to a level alters only what is near it.
Random DiceFor(int seed, int rule, int slot, int height = 0) {
    std::uint64_t hash = 0;
    for (const int part : {seed, rule, slot, height}) {
        hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return Random(hash);
}

// The heights at x that a piece could stand on, or hang from.
std::vector<float> Surfaces(const Land& land, float x, bool hangs) {
    std::vector<float> heights;
    const std::vector<Land::Slab> slabs = land.CutAt(x);
    for (const Land::Slab& slab : slabs) {
        const bool bedrock = &slab == &slabs[0] && slab.top.y - slab.bottom.y > kThickestIsland;
        const Land::Surface& surface = hangs ? slab.bottom : slab.top;
        if (surface.dressable && !(hangs && bedrock)) heights.push_back(surface.y);
    }
    return heights;
}

// The height at which the whole foot is in the ground; nothing if part of it has none.
std::optional<float> Footing(const Land& land, const ScatterRule& rule, Vec2 at) {
    float y = at.y;
    for (const float share : {-1.0f, -0.5f, 0.5f, 1.0f}) {
        const float aside = share * rule.foot;
        const std::vector<float> heights = Surfaces(land, at.x + aside, rule.hangs);
        const auto beside = std::ranges::find_if(heights, [&](float height) {
            return std::abs(height - at.y) <= std::abs(aside) * rule.slope + 0.01f;
        });
        if (beside == heights.end()) return std::nullopt;
        y = rule.hangs ? std::max(y, *beside - kRoots) : std::min(y, *beside + kRoots);
    }
    return y;
}

// The band of heights between two distances out from the surface.
Vec2 Outwards(const ScatterRule& rule, float y, float from, float to) {
    return rule.hangs ? Vec2(y - to, y - from) : Vec2(y + from, y + to);
}

bool HasRoom(const Land& land, const ScatterRule& rule, Vec2 at) {
    return std::ranges::all_of(std::array{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, [&](float share) {
        const float from = share == 0 ? 0.05f : rule.room.y / 2;
        const Vec2 band = Outwards(rule, at.y, from, rule.room.y);
        return land.IsFree(at.x + share * rule.room.x, band.x, band.y);
    });
}

bool IsInTheWay(const Site& site, const ScatterRule& rule, Vec2 at) {
    const Vec2 band = Outwards(rule, at.y, 0, std::min(rule.room.y, kInTheWay));
    const float reach = std::max(rule.foot, rule.room.x) + kMargin;
    const Rect body{{at.x - reach, band.x}, {at.x + reach, band.y}};
    return std::ranges::any_of(site.keptClear, [&](const Rect& r) { return r.Overlaps(body); });
}

struct Candidate {
    Piece piece;
    float rank = 0;  // the lower goes first
    float luck = 0;
};

// Adds the places at x, as one candidate where both worlds have the same.
void AddPlaces(const Site& site, const ScatterRule& rule, float x, std::vector<Piece>& places) {
    for (const int world : {0, 1}) {
        const Land& land = site.worlds[world];
        for (const float surface : Surfaces(land, x, rule.hangs)) {
            const std::optional<float> y = Footing(land, rule, {x, surface});
            // Nor may it cross the other world's ground, whose faint outline must stay readable.
            const Land& other = site.worlds[1 - world];
            if (!y || !HasRoom(land, rule, {x, surface}) || !HasRoom(other, rule, {x, surface}) ||
                IsInTheWay(site, rule, {x, surface})) {
                continue;
            }
            auto twin = std::ranges::find_if(
                places, [&](const Piece& place) { return std::abs(place.at.y - *y) < 0.01f; });
            if (twin == places.end()) twin = places.insert(twin, {.rule = &rule, .at = {x, *y}});
            twin->inWorld[world] = true;
        }
    }
}

std::vector<Candidate> Candidates(const Site& site, const ScatterRule& rule, int index, int seed) {
    const float left = std::min(site.worlds[0].Left(), site.worlds[1].Left());
    const float right = std::max(site.worlds[0].Right(), site.worlds[1].Right());
    if (left > right) return {};

    const float step = std::clamp(rule.apart / 4, 0.5f, 1.5f);
    std::vector<Candidate> candidates;
    for (int slot = static_cast<int>(std::floor(left / step)); slot * step < right; ++slot) {
        std::vector<Piece> places;
        AddPlaces(site, rule, (slot + DiceFor(seed, index, slot).Value()) * step, places);
        for (Piece& piece : places) {
            Random dice = DiceFor(seed, index, slot, std::lround(piece.at.y / kStorey) * 2 + 1);
            if (!rule.kinds.empty()) {
                piece.kind = rule.kinds[dice.Range(0, static_cast<int>(rule.kinds.size()))];
            }
            piece.scale = Vec2(dice.Range(rule.sizes.x, rule.sizes.y));
            piece.scale.x *= Sign(dice.Value() - 0.5f);
            // Shared ground goes first, so that what only one world has never displaces it.
            const bool shared = piece.inWorld[0] && piece.inWorld[1];
            candidates.push_back({piece, dice.Value() + (shared ? 0 : 1), dice.Value()});
        }
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);
    return candidates;
}

bool Crowds(const Piece& a, const Piece& b, float density) {
    const bool meet = (a.inWorld[0] && b.inWorld[0]) || (a.inWorld[1] && b.inWorld[1]);
    if (!meet || a.rule->order != b.rule->order) return false;
    const float feet = a.rule->foot + b.rule->foot;
    const float apart = a.rule == b.rule ? std::max(a.rule->apart / density, feet) : feet;
    const Vec2 gap = glm::abs(a.at - b.at);
    const bool rare = a.rule == b.rule && a.rule->apart >= kView.x;
    return gap.x < apart && gap.y < (rare ? kView.y : std::max(kStorey, a.rule->room.y));
}

}  // namespace

void ScatterRule::Describe(Schema<ScatterRule>& schema) {
    schema.Field("use", &ScatterRule::use);
    schema.Field("kinds", &ScatterRule::kinds);
    schema.Field("order", &ScatterRule::order);
    schema.Field("hangs", &ScatterRule::hangs);
    schema.Field("apart", &ScatterRule::apart);
    schema.Field("chance", &ScatterRule::chance);
    schema.Field("foot", &ScatterRule::foot);
    schema.Field("slope", &ScatterRule::slope);
    schema.Field("room", &ScatterRule::room);
    schema.Field("sizes", &ScatterRule::sizes);
}

std::vector<Piece> Scatter(const Site& site, std::span<const ScatterRule> rules, int seed,
                           float density) {
    std::vector<Piece> pieces;
    if (density <= 0) return pieces;
    for (int index = 0; index < std::ssize(rules); ++index) {
        // A place that loses its throw stays taken, which leaves natural gaps.
        std::vector<Piece> gaps;
        for (const Candidate& candidate : Candidates(site, rules[index], index, seed)) {
            const auto crowds = [&](const Piece& p) { return Crowds(candidate.piece, p, density); };
            if (std::ranges::any_of(pieces, crowds) || std::ranges::any_of(gaps, crowds)) continue;
            (candidate.luck < rules[index].chance ? pieces : gaps).push_back(candidate.piece);
        }
    }
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.at.x; });
    return pieces;
}

}  // namespace talvoro
