#pragma once

#include <span>

#include "engine/physics/collider.h"

// Casts see the 2D family and overlaps the 3D one, each collider where its object is now. None of
// them allocates.
namespace talvoro {

enum class Triggers { Skip, See };

// A miss is all zero. A cast that starts inside a collider hits it at distance 0, at its own
// origin, with a normal against its direction.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

// A direction can have any length; a zero one only finds what the cast starts in. `length` may
// be kInfinity.
CastHit CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers,
                Triggers triggers = Triggers::Skip);
CastHit CastBox(Vec2 origin, Vec2 size, float angle, Vec2 direction, float length,
                LayerMask layers);
CastHit CastCircle(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers);

// One hit for each collider on the ray, nearest first, as many as fit. Gives their number.
int CastRayAll(Vec2 origin, Vec2 direction, float length, LayerMask layers,
               std::span<CastHit> hits);

// One of the volumes that reach into an upright box, or none.
Ref<Collider> OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers,
                         Triggers triggers = Triggers::See);

}  // namespace talvoro
