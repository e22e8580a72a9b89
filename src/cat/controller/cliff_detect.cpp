/*
 * Probes for a drop with two rays while the cat has no horizontal input. The first looks down
 * ahead of the cat, and only if it hits nothing does the second look forward for an obstacle. Each
 * probe overwrites isCliff and obj.
 */
#include "cat/controller/cliff_detect.h"

#include "cat/controller/cat.h"
#include "cat/controller/probe_lines.h"
#include "engine/scene/schema.h"
#include "framework/game/layer_name.h"

namespace talvoro {

void CliffDetect::Describe(Schema<CliffDetect>& schema) {
    schema.Field("isDebug", &CliffDetect::isDebug);
    schema.Field("deep", &CliffDetect::deep);
    schema.Field("offset", &CliffDetect::offset);
}

void CliffDetect::OnStart() {
    cat = Get<PlayerControl>();
    layer = LayerMask::Of({LayerName::Ground, LayerName::Danger, LayerName::Platform});
}

void CliffDetect::OnTick() {
    if (cat->moveProc->horizontalInputSpeed != 0) return;
    DetectDown();
    // Without this condition, a clear way ahead would report a cliff on solid ground.
    if (isCliff) DetectFront();
}

void CliffDetect::DetectDown() {
    // With the defaults the ray starts 2 above the root and is 3 long, so ground down to 1 below
    // the root means no drop.
    Detect({offset.x, offset.y}, {0, -1}, deep);
}

void CliffDetect::DetectFront() {
    Detect({0, offset.y}, {1, 0}, offset.x);
}

// Given as for a cat that faces right.
void CliffDetect::Detect(Vec2 start, Vec2 direction, float length) {
    const Vec2 facing(cat->moveProc->faceLeft ? -1 : 1, 1);
    const Vec2 from = Vec2(Position()) + start * facing;
    if (isDebug) ProbeLines::Show(from, from + direction * facing * length);
    const CastHit hit = CastRay(from, direction * facing, length, layer);
    obj = hit ? &hit.collider->Owner() : nullptr;
    isCliff = !hit;
}

}  // namespace talvoro
