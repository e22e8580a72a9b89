/*
 * Lifts a node once by a fixed height. Raise sets the latch, passes the call to the copy and
 * shifts the platforms, and OnTick then moves the node at a steady speed.
 */
#include "level/gates/water_up.h"

#include "engine/motion/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr Vec3 kRise{0, 4.5f, 0};
constexpr float kSpeed = 2;

}  // namespace

void WaterUp::Describe(Schema<WaterUp>& schema) {
    schema.Field("TargetNode", &WaterUp::TargetNode);
    schema.Field("other", &WaterUp::other);
    schema.Action("Raise", &WaterUp::Raise);
}

void WaterUp::OnCreate() {
    if (TargetNode) platforms = TargetNode->GetAllInChildren<PathFollower>();
}

void WaterUp::OnStart() {
    // Fixed before anything moves: a node at y 2 goes to 6.5 and stops there.
    if (TargetNode) targetPosition = TargetNode->Position() + kRise;
}

void WaterUp::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) Raise();
}

void WaterUp::Raise() {
    // The latch is set before `other` is called, so two copies that point at each other don't call
    // back and forth without end.
    if (!TargetNode || std::exchange(_canMove, true)) return;
    if (other) other->Raise();
    for (const Ref<PathFollower>& platform : platforms) {
        if (platform) platform->ShiftOrigin(kRise);
    }
}

void WaterUp::OnTick() {
    if (!_canMove || !TargetNode) return;
    // The rise of 4.5 at speed 2 takes 2.25 seconds.
    TargetNode->SetPosition(
        MoveTowards(TargetNode->Position(), targetPosition, kSpeed * Clock::Delta()));
}

}  // namespace talvoro
