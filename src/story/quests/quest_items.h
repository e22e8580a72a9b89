#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "level/gates/distance_trigger.h"

// What the cat picks up for the creatures.
namespace talvoro {

class QuestItem : public DistanceTrigger {
public:
    Event onTaken;  // for its sound and sparkle, which outlive it

    static void Describe(Schema<QuestItem>& schema);

protected:
    QuestItem() = default;
    void Take();
};

class PickCarrot : public QuestItem {
public:
    float height = 0.2f;  // of its bobbing
    Ref<Object> carrot;

    static void Describe(Schema<PickCarrot>& schema);

    void OnStart() override;
    void OnDialogue() override;

private:
    Tween seq;
};

// The one item that isn't saved: the cat keeps it until the program ends.
class PickFlower : public QuestItem {
public:
    Ref<Object> arrow;  // shown once it is picked
    Ref<Object> flower;
    float height = 0.2f;

    static void Describe(Schema<PickFlower>& schema);

    void OnStart() override;
    void OnDialogue() override;

private:
    Tween seq;
};

class TorchForCobweb : public QuestItem {
public:
    static void Describe(Schema<TorchForCobweb>& schema);

    void OnStart() override;
    void OnDialogue() override;
};

}  // namespace talvoro
