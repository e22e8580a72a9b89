/*
 * Answers casts against the Flat space and overlaps against the Deep one. Each query sets up one
 * shared probe, has the space name the colliders near it, filters them by layer and trigger, and
 * then tests the exact shapes. Since the probe is shared, a query must be done with it before
 * another begins.
 */
#include "engine/physics/queries.h"

#include "engine/physics/space.h"

namespace talvoro {
namespace {

constexpr float kFirstReach = 16;
constexpr float kFarthest = 16384;  // stands for no limit

// The one shape that all queries use, so that its storage is made once.
Shape& Probe(Vec2 origin) {
    static Shape probe;
    probe.origin = origin;
    return probe;
}

const Shape& Disc(Vec2 origin, float radius) {
    Shape& probe = Probe(origin);
    probe.SetDisc({}, radius);
    return probe;
}

const Shape& Box(Vec2 origin, Vec2 size, float angle) {
    Shape& probe = Probe(origin);
    probe.SetBox(size, angle);
    return probe;
}

struct Filter {
    LayerMask layers;
    Triggers triggers = Triggers::Skip;

    bool Accepts(const Collider& collider) const {
        return layers.Has(collider.Owner().layer) &&
               (triggers == Triggers::See || !collider.isTrigger);
    }
};

template <class Take>
void ForEachHit(const Shape& probe, Vec2 direction, float length, Filter filter, Take take) {
    const Rect start = probe.WorldBounds();
    const Vec2 travel = direction * length;
    // The start box, stretched only towards the travel: 0 to 1 on both axes with a travel of (-5,
    // 3) gives x from -5 to 1 and y from 0 to 4.
    const Rect swept{start.min + glm::min(travel, 0.0f), start.max + glm::max(travel, 0.0f)};
    Space::Of(Family::Flat).ForEachNear(swept, [&](Collider& collider) {
        if (!filter.Accepts(collider)) return;
        if (const auto impact = Sweep(probe, direction, length, collider.GetShape())) {
            take(CastHit{Ref<Collider>::FromHandle(collider.GetHandle()), impact->point,
                         impact->normal, impact->distance});
        }
    });
}

// A long cast looks nearby first, so that it costs what a short one does.
CastHit Nearest(const Shape& probe, Vec2 direction, float length, Filter filter) {
    // Unit length makes the reach and the hit's distance count in world units.
    direction = Normalized(direction);
    length = std::min(length, kFarthest);
    CastHit nearest;
    for (float reach = kFirstReach;; reach *= 4) {
        ForEachHit(probe, direction, std::min(reach, length), filter, [&](const CastHit& hit) {
            if (!nearest || hit.distance < nearest.distance) nearest = hit;
        });
        // A hit within this reach is nearer than anything beyond it, so the search can stop. A
        // length of 40 tries 16, then 40; the longest cast takes six rounds, from 16 to 16384.
        if (nearest || !(reach < length)) return nearest;
    }
}

}  // namespace

CastHit CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers, Triggers triggers) {
    // A ray is a disc of radius 0, swept like any other shape.
    return Nearest(Disc(origin, 0), direction, length, {layers, triggers});
}

CastHit CastBox(Vec2 origin, Vec2 size, float angle, Vec2 direction, float length,
                LayerMask layers) {
    return Nearest(Box(origin, size, angle), direction, length, {layers});
}

CastHit CastCircle(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers) {
    return Nearest(Disc(origin, radius), direction, length, {layers});
}

int CastRayAll(Vec2 origin, Vec2 direction, float length, LayerMask layers,
               std::span<CastHit> hits) {
    // Empties the slots of earlier results, as both the insertion and the count tell free slots by
    // their missing collider.
    std::ranges::fill(hits, CastHit{});
    const auto insert = [&](CastHit hit) {
        for (CastHit& slot : hits) {
            // The nearer hit takes the slot and the displaced one moves on. With 5 and 9 stored, a
            // 7 passes the 5, takes the place of the 9 and carries that to the next slot; what is
            // left after the last slot is dropped.
            if (hit && (!slot || hit.distance < slot.distance)) std::swap(slot, hit);
        }
    };
    ForEachHit(Disc(origin, 0), Normalized(direction), std::min(length, kFarthest), {layers},
               insert);
    return static_cast<int>(std::ranges::count_if(hits, &CastHit::operator bool));
}

Ref<Collider> OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers, Triggers triggers) {
    const Shape& probe = Box(Vec2(centre), Vec2(halfSize) * 2.0f, 0);
    const DepthRange depth{centre.z - halfSize.z, centre.z + halfSize.z};
    const Filter filter{layers, triggers};
    Ref<Collider> found;
    Space::Of(Family::Deep).ForEachNear(probe.WorldBounds(), [&](Collider& collider) {
        // The first match stays, so which volume is found depends on the order the space gives
        // them in, not on closeness.
        if (!found && filter.Accepts(collider) && depth.Overlaps(collider.Depth()) &&
            Overlap(probe, collider.GetShape())) {
            found = collider;
        }
    });
    return found;
}

}  // namespace talvoro
