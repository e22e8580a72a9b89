/*
 * Makes a spirit swing between a jump clip and an idle clip. PlayJump stores both clips with their
 * lengths and starts the first jump; from then on each tick runs the clock down and swaps the clip
 * when it reaches zero.
 */
#include "menus/results/spirit_state.h"

#include "engine/motion/animator.h"
#include "engine/scene/schema.h"

namespace talvoro {

void SpiritState::Describe(Schema<SpiritState>& schema) {
    schema.Field("idleLoopNum", &SpiritState::idleLoopNum);
}

void SpiritState::OnCreate() {
    _animator = Get<Animator>();
}

void SpiritState::PlayJump(std::string jump, float jumpSeconds, std::string idle,
                           float idleSeconds) {
    if (run) return;
    jumpName = std::move(jump);
    jumpTime = jumpSeconds;
    idleName = std::move(idle);
    idleTime = idleSeconds;
    run = true;
    Swap();
}

void SpiritState::OnTick() {
    if (!run) return;
    animationTime -= Clock::Delta();
    if (animationTime <= 0) Swap();
}

void SpiritState::Swap() {
    isJump = !isJump;
    // An idle clip of 1.667 seconds with 2 loops rests for 3.334 seconds.
    animationTime = isJump ? jumpTime : idleTime * static_cast<float>(idleLoopNum);
    if (_animator) _animator->Play(isJump ? jumpName : idleName);
}

void SpiritGroup::Describe(Schema<SpiritGroup>& schema) {
    schema.Field("spirits", &SpiritGroup::spirits);
}

}  // namespace talvoro
