/*
 * Launches copies of a hidden rock at a steady beat for as long as startRolling stays set. The
 * cat's entry runs RollingStart, which waits, sets the flag and starts the loop in SpawnWaves,
 * here and in the partner. StopRollingRock ends the loop from outside by clearing the flag.
 * SpawnWaves tests the flag before its first rock, so it must be set before SpawnRock is called.
 */
#include "level/hazards/rolling_rocks.h"

#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void RollingRockTrigger::Describe(Schema<RollingRockTrigger>& schema) {
    schema.Field("rollingRock", &RollingRockTrigger::rollingRock).Required();
    schema.Field("startRolling", &RollingRockTrigger::startRolling);
    schema.Field("delayDropTime", &RollingRockTrigger::delayDropTime);
    schema.Field("spawnTime", &RollingRockTrigger::spawnTime);
    schema.Field("rockTrigger", &RollingRockTrigger::rockTrigger);
    schema.Field("piranhaFlowerAni", &RollingRockTrigger::piranhaFlowerAni);
    schema.Field("left", &RollingRockTrigger::left);
    schema.Action("SpawnRock", &RollingRockTrigger::SpawnRock);
}

void RollingRockTrigger::OnStart() {
    rollingRock->SetActive(false);
    // Read once, so the copies start from here even if the original is moved later.
    rockPosition = rollingRock->Position();
}

void RollingRockTrigger::OnBodyEnter(Collider& other) {
    if (other.HasTag(TagName::Player)) Run(RollingStart());
}

Sequence RollingRockTrigger::RollingStart() {
    co_await Seconds(delayDropTime);
    // Tested after the wait, so a cat that enters twice during the delay starts the waves only
    // once.
    if (startRolling) co_return;
    startRolling = true;
    SpawnRock();
    if (!rockTrigger) co_return;
    // The partner is started directly, without its own delay. It does not call back, so two
    // triggers may name each other.
    rockTrigger->startRolling = true;
    rockTrigger->SpawnRock();
}

void RollingRockTrigger::SpawnRock() {
    // Waves that were stopped and started again between two rocks just carry on.
    if (!waves.IsRunning()) waves = Run(SpawnWaves());
}

Sequence RollingRockTrigger::SpawnWaves() {
    while (startRolling) {
        if (piranhaFlowerAni) {
            piranhaFlowerAni->SetTrigger("shot");
            AudioManager::Instance().PlayPiranhaFlowerSoundRandom(Owner(), 0.2f);
        }
        // The flag is not tested again before Launch, so waves stopped within this second still
        // send one more rock.
        co_await Seconds(1);
        Launch();
        co_await Seconds(spawnTime);
    }
}

void RollingRockTrigger::Launch() {
    if (!rollingRock) return;
    const Ref<Object> rock =
        Copy(*rollingRock, {GameManager::Instance().temp, rockPosition, Vec3{}});
    // The original was switched off in OnStart, so the copy is switched on here.
    rock->SetActive(true);
    if (const Ref<Body2D> body = rock->Get<Body2D>(); body && piranhaFlowerAni) {
        body->Push({left ? -100 : 100, 50}, ForceMode::Impulse);
    }
}

void StopRollingRock::Describe(Schema<StopRollingRock>& schema) {
    schema.Field("rockTriggers", &StopRollingRock::rockTriggers);
    schema.Field("rockTriggersInside", &StopRollingRock::rockTriggersInside);
}

void StopRollingRock::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    for (const auto* spawners : {&rockTriggers, &rockTriggersInside}) {
        for (const Ref<RollingRockTrigger>& spawner : *spawners) {
            if (spawner) spawner->startRolling = false;
        }
    }
}

}  // namespace talvoro
