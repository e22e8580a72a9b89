#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

// A component that only ticks while the cat is near the place where it started.
class ManagedBehaviour : public Component {
public:
    virtual void AutoUpdate() {}
    // Signs up for the ticks, so an override must call it.
    void OnStart() override;
};

struct AutoBehaviourGroup {
    int pos = 0;
    std::vector<Ref<ManagedBehaviour>> setList;
};

// Keeps the managed components in buckets along x, and ticks the buckets around its target.
class AutoUpdateManage : public Component {
public:
    static constexpr int SECTION_LENGTH = 10;
    static inline Ref<AutoUpdateManage> instance;

    Ref<Object> target;
    int countLeft = 2;
    int countRight = 2;

    static void Describe(Schema<AutoUpdateManage>& schema);
    static int BucketOf(float x) { return static_cast<int>(x) / SECTION_LENGTH; }
    // Does nothing while there is no manager.
    static void Add(int pos, Ref<ManagedBehaviour> mb);

    void OnCreate() override;
    void OnTick() override;

private:
    std::map<int, AutoBehaviourGroup> managedList;
    int edgeLeft = 0;
    int edgeRight = 0;
};

}  // namespace talvoro
