/*
 * Drives two kinds of spider through their animators. The walker keeps only a facing, which it
 * takes from firstLeft at the start and flips whenever TurnRound is called. The attacker waits
 * once and then leaves its Attack flag on.
 */
#include "level/hazards/spiders.h"

#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"

namespace talvoro {

void MonsterMovingSpider::Describe(Schema<MonsterMovingSpider>& schema) {
    schema.Field("firstLeft", &MonsterMovingSpider::firstLeft);
    schema.Field("ani", &MonsterMovingSpider::ani);
    schema.Field("aniSpeed", &MonsterMovingSpider::aniSpeed);
    // As a method, that name is the physics hook.
    schema.Action("OnStep", &MonsterMovingSpider::TurnRound);
}

void MonsterMovingSpider::OnStart() {
    if (ani) ani->SetFloat("AniSpeed", aniSpeed);
    left = firstLeft;
    Face();
}

void MonsterMovingSpider::TurnRound() {
    left = !left;
    Face();
}

void MonsterMovingSpider::Face() {
    // The angle is set outright and not added to, so turns cannot build up an error: a spider that
    // starts left stands at -90, then 90, then -90 again.
    Owner().SetLocalAngles({0, left ? -90 : 90, 0});
}

void MonsterSpider::Describe(Schema<MonsterSpider>& schema) {
    schema.Field("aniController", &MonsterSpider::aniController);
    schema.Field("startDelay", &MonsterSpider::startDelay);
    schema.Field("distance", &MonsterSpider::distance);
    schema.Action("PlayAttackSound", &MonsterSpider::PlayAttackSound);
}

Sequence MonsterSpider::BeginAction() {
    co_await Seconds(startDelay);
    if (aniController) aniController->SetBool("Attack", true);
}

void MonsterSpider::PlayAttackSound() {
    AudioManager::Instance().PlaySpiderSoundRandom(Owner(), 1, static_cast<float>(distance));
}

}  // namespace talvoro
