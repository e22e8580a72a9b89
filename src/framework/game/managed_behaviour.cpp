/*
 * Ticks only those managed components that started near the target. Each one signs up from OnStart
 * into the bucket of its x, and OnTick walks the buckets around the target, cut to the edges that
 * Add has widened.
 */
#include "framework/game/managed_behaviour.h"

#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// By index, since a tick may add members.
void TickGroup(AutoBehaviourGroup& group) {
    std::erase(group.setList, Ref<ManagedBehaviour>());
    // The count is fixed first, so a member that is added during the tick waits for the next one.
    for (size_t i = 0, count = group.setList.size(); i < count; ++i) {
        ManagedBehaviour* member = group.setList[i].Get();
        if (member && member->IsRunning()) member->AutoUpdate();
    }
}

}  // namespace

void ManagedBehaviour::OnStart() {
    // The bucket is that of the starting place; a component that moves away later stays in it.
    AutoUpdateManage::Add(AutoUpdateManage::BucketOf(Position().x), this);
}

void AutoUpdateManage::Describe(Schema<AutoUpdateManage>& schema) {
    schema.Field("target", &AutoUpdateManage::target);
    schema.Field("countLeft", &AutoUpdateManage::countLeft);
    schema.Field("countRight", &AutoUpdateManage::countRight);
}

void AutoUpdateManage::Add(int pos, Ref<ManagedBehaviour> mb) {
    if (!instance) return;
    instance->edgeLeft = std::min(instance->edgeLeft, pos);
    instance->edgeRight = std::max(instance->edgeRight, pos);
    AutoBehaviourGroup& group = instance->managedList[pos];
    group.pos = pos;
    if (std::ranges::find(group.setList, mb) == group.setList.end()) group.setList.push_back(mb);
}

void AutoUpdateManage::OnCreate() {
    instance = this;
}

void AutoUpdateManage::OnTick() {
    if (!target) return;
    const int bucket = BucketOf(target->Position().x);
    const int last = std::min(bucket + countRight, edgeRight);
    // With the target at x 57 and both counts at 2, this covers buckets 3 to 7, or 3 to 6 if
    // edgeRight is 6.
    for (int pos = std::max(bucket - countLeft, edgeLeft); pos <= last; ++pos) {
        const auto found = managedList.find(pos);
        if (found != managedList.end()) TickGroup(found->second);
    }
}

}  // namespace talvoro
