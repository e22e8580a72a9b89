/*
 * Each pickup waits for OnDialogue, records that the cat has it and ends in Take, which destroys
 * the object. The carrot and the torch are recorded in the stored story flags, and their OnStart
 * reads those back to remove an item already taken. The flower sets only a static on
 * TalkWithSquirrel.
 */
#include "story/quests/quest_items.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "story/quests/squirrel.h"
#include "story/quests/story_flags.h"

namespace talvoro {
namespace {

Tween Bob(Object& item, float height) {
    // Read once at the start, so the swing is fixed: an item placed at 1 with a height of 0.2 goes
    // between 1 and 1.2.
    const float low = item.LocalPosition().y;
    return LocalMoveYTo(item, low + height, 1)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

void QuestItem::Describe(Schema<QuestItem>& schema) {
    schema.Extends<DistanceTrigger>();
    schema.Field("onTaken", &QuestItem::onTaken);
}

void QuestItem::Take() {
    // Fired first, while the item still exists for whoever listens.
    onTaken.Fire();
    Owner().Destroy();
}

void PickCarrot::Describe(Schema<PickCarrot>& schema) {
    schema.Extends<QuestItem>();
    schema.Field("height", &PickCarrot::height);
    schema.Field("carrot", &PickCarrot::carrot);
}

void PickCarrot::OnStart() {
    if (ReadStory().hasCarrot) {
        Owner().Destroy();
    } else if (carrot) {
        seq = Bob(*carrot, height);
    } else {
        Log("胡萝卜未设置");
    }
}

void PickCarrot::OnDialogue() {
    SetStoryFlag(&CutSceneStateConfig::hasCarrot);
    // The bobbing loops forever and has no end of its own, so it is killed before the owner goes.
    seq.Kill();
    Take();
}

void PickFlower::Describe(Schema<PickFlower>& schema) {
    schema.Extends<QuestItem>();
    schema.Field("arrow", &PickFlower::arrow);
    schema.Field("flower", &PickFlower::flower);
    schema.Field("height", &PickFlower::height);
}

void PickFlower::OnStart() {
    if (flower) seq = Bob(*flower, height);
}

void PickFlower::OnDialogue() {
    if (arrow) arrow->SetActive(true);
    TalkWithSquirrel::pickedFlower = true;
    Take();
}

void TorchForCobweb::Describe(Schema<TorchForCobweb>& schema) {
    schema.Extends<QuestItem>();
}

void TorchForCobweb::OnStart() {
    if (ReadStory().hasTorch) Owner().Destroy();
}

void TorchForCobweb::OnDialogue() {
    SetStoryFlag(&CutSceneStateConfig::hasTorch);
    Take();
}

}  // namespace talvoro
