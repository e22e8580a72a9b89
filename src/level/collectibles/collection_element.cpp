/*
 * Carries a pickup from touch to save. OnStart switches off one that the manager's record, loaded
 * beforehand, holds as collected. Otherwise the player's touch starts a chase in OnTick, which
 * first trails the cat and then closes in until GetElement hands the ID to the manager. A death on
 * the way breaks off the chase, and PlayerRespawn resets the state and the place.
 */
#include "level/collectibles/collection_element.h"

#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/game_object_pool.h"
#include "framework/game/tag_name.h"
#include "framework/records/achievement_manager.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {
namespace {

// The flight covers a share of the remaining gap each frame, so it never quite lands on the cat;
// coming this near counts as arrival.
constexpr float kEatDistance = 0.7f;

float WorldsApart() {
    return GameManager::Instance().ChangeWorldScript->GetChangeDistance();
}

}  // namespace

void CollectionElement::Describe(Schema<CollectionElement>& schema) {
    schema.Field("itemID", &CollectionElement::itemID);
    schema.Field("getElementImmediately", &CollectionElement::getElementImmediately);
    schema.Field("followTime", &CollectionElement::followTime);
}

void CollectionElement::OnStart() {
    orignalPos = Position();
    GameManager& hub = GameManager::Instance();
    // Returning here also skips the role listener, so a later respawn doesn't reach an item that
    // is already collected.
    if (hub.collectionElementManager && hub.collectionElementManager->GetElementTypeByID(itemID)) {
        Owner().SetActive(false);
        return;
    }
    cat = hub.Player;
    hub.AddRoleListener(this);
}

void CollectionElement::OnBodyEnter(Collider& other) {
    if (touched || !cat || !other.HasTag(TagName::Player)) return;
    // The hazard that it hangs over may have killed the cat in this same step.
    if (GameManager::Instance().playerIsDead) return;
    touched = true;
    lastInOutSide = GameManager::Instance().IsOutside;

    // One that shows in both worlds may have been touched through its second volume.
    const float worlds = std::round((cat->Position().y - Position().y) / WorldsApart());
    // The gap in height is rounded to whole worlds: with worlds 500 apart and the cat 498 below,
    // -498 / 500 rounds to -1 and the pickup moves down by 500. A cat in the same world gives 0.
    Owner().Translate({0, worlds * WorldsApart(), 0});

    following = !getElementImmediately;
    timeCount = followTime;
    if (getElementImmediately) GetElement();
}

void CollectionElement::OnTick() {
    if (!following) return;
    KeepUpWithCat();
    timeCount = std::max(timeCount - Clock::Delta(), 0.0f);
    if (timeCount > 0) {
        const Vec3 behind{cat->moveProc->faceLeft ? 0.3f : -0.3f, 0.4f, 0};
        SetPosition(Lerp(Position(), cat->Position() + behind, Clock::Delta() * followSpeed));
        return;
    }
    SetPosition(Lerp(Position(), cat->Position(), Clock::Delta() * eatSpeed));
    if (glm::distance(Position(), cat->Position()) < kEatDistance) GetElement();
}

// Through teleport doors and from world to world.
void CollectionElement::KeepUpWithCat() {
    const GameManager& hub = GameManager::Instance();
    // While the player is busy the pickup waits 1000 above the cat. On the first frame afterwards
    // inTransDoor still holds the old state and sets it down 2 to the left, which also covers a
    // change of world made meanwhile.
    if (hub.playerIsBusy) {
        SetPosition(cat->Position() + distance);
    } else if (inTransDoor) {
        SetPosition(cat->Position() + Vec3(-2, 0, 0));
    } else if (hub.IsOutside != lastInOutSide) {
        Owner().Translate({0, hub.IsOutside ? WorldsApart() : -WorldsApart(), 0});
    }
    inTransDoor = hub.playerIsBusy;
    lastInOutSide = hub.IsOutside;
}

void CollectionElement::GetElement() {
    following = false;
    GameManager& hub = GameManager::Instance();
    if (hub.collectionElementManager) hub.collectionElementManager->CollectElement(itemID);
    GameObjectPool::Instance().PlayDisappearEffect(Position());
    AudioManager::Instance().PlayAquireSoundRandom(cat->Owner());
    AchievementManager::Instance().CheckCollectionAchievement();
    Owner().SetActive(false);
    hub.DeleteRoleListener(this);
}

void CollectionElement::PlayerDead() {
    if (!touched) return;
    following = false;
    Owner().Translate(distance);
}

void CollectionElement::PlayerRespawn() {
    timeCount = followTime;
    touched = false;
    following = false;
    inTransDoor = false;
    SetPosition(orignalPos);
}

}  // namespace talvoro
