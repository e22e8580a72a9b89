/*
 * Makes plants spit seeds on a timer and moves the seeds until they hit something or run out of
 * time. PiranhaShoot sets isRunning, OnTick counts down and calls Shooting, and ShootAnimator
 * makes the seed and hands it direction and speed through Shot::Shots. From there the seed moves
 * itself frame by frame.
 */
#include "level/hazards/shooting_plant.h"

#include "engine/audio/sound_source.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr float kShotLife = 2;
constexpr float kHearing = 30;

}  // namespace

void ShootSwitch::Describe(Schema<ShootSwitch>& schema) {
    schema.Field("isRunning", &ShootSwitch::isRunning);
    schema.Field("_speed", &ShootSwitch::_speed);
    schema.Field("shot", &ShootSwitch::shot);
    schema.Field("coolDown", &ShootSwitch::coolDown);
    schema.Field("_coolDown", &ShootSwitch::_coolDown);
    schema.Field("dragonFruitAni", &ShootSwitch::dragonFruitAni);
    schema.Field("left", &ShootSwitch::left);
    schema.Field("offset", &ShootSwitch::offset);
    schema.Action("Shooting", &ShootSwitch::Shooting);
}

// The count starts anew as the wind-up begins, not when the seed leaves, so with a coolDown under
// 1.1 s the wind-ups overlap. While isRunning is false the count stands still and keeps what is
// left.
void ShootSwitch::OnTick() {
    if (!isRunning) return;
    if (_coolDown > 0) {
        _coolDown -= Clock::Delta();
    } else {
        Shooting();
    }
}

void ShootSwitch::Shooting() {
    SetCoolDown();
    Run(ShootAnimator());
}

Sequence ShootSwitch::ShootAnimator() {
    if (dragonFruitAni) {
        dragonFruitAni->SetTrigger("shot");
        // A plant that the cat left running must not be heard all over the level.
        if (const auto spit =
                AudioManager::Instance().PlayPiranhaFlowerSoundRandom(Owner(), 0.2f)) {
            spit->spatial = true;
            spit->range = kHearing;
        }
    }
    co_await Seconds(0.1f);
    const float side = left ? -1 : 1;
    co_await Seconds(1);
    // The seed is turned to suit its flight: left gives side -1 and an angle of 90, right gives 1
    // and -90.
    const Ref<Object> seed =
        shot.Make({.position = Position() + offset, .angles = Vec3(0, 0, -90 * side)});
    if (!seed) co_return;
    if (const Ref<Shot> flight = seed->Get<Shot>()) flight->Shots({side, 0, 0}, _speed);
    // At the default speed of 20, a seed that hits nothing is gone after about 40 units.
    seed->Destroy(kShotLife);
}

void Shot::Shots(Vec3 direction, float unitsPerSecond) {
    // Launch reads pos and speed, so both are set before it runs. OnBodyEnter stops it by its
    // name, which must be the same in both places.
    pos = direction;
    speed = unitsPerSecond;
    Run(Launch(), "Launch");
}

Sequence Shot::Launch() {
    for (;;) {
        Owner().Translate(pos * speed * Clock::Delta());
        co_await NextFrame();
    }
}

void Shot::OnBodyEnter(Collider& body) {
    const bool hitsCat = body.HasTag(TagName::Player);
    // Touching other bodies changes nothing, and the seed keeps moving.
    if (!hitsCat && !body.HasTag("Ground")) return;
    StopSequence("Launch");
    Owner().Destroy();
    if (hitsCat) GameManager::Instance().KillPlayer();
}

void PiranhaShoot::Describe(Schema<PiranhaShoot>& schema) {
    schema.Field("piranha", &PiranhaShoot::piranha);
    schema.Field("other", &PiranhaShoot::other);
    schema.Field("triggerForActive", &PiranhaShoot::triggerForActive);
}

void PiranhaShoot::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    for (const Ref<ShootSwitch>& plant : {piranha, other}) {
        if (plant) plant->isRunning = triggerForActive;
    }
}

}  // namespace talvoro
