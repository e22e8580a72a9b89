/*
 * Fades the tutorial's two hints in and out, each with its own timer, flags and countdown. The
 * Active and Deactive methods only set flags and show the objects; OnTick does the rest, moving
 * the timers, writing the alphas and hiding a hint once its fade-out has ended. StartGuide and
 * StopGuide are trigger volumes that call those methods when the player enters.
 */
#include "story/cutscenes/game_guide.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "story/cutscenes/stagecraft.h"

namespace talvoro {
namespace {

// Gives true on the tick after the count has reached 0 or less, so a countdown of 0 runs out on
// its first tick.
bool RunsOut(float& countDown) {
    if (countDown <= 0) return true;
    countDown -= Clock::Delta();
    return false;
}

}  // namespace

void GameGuide::Describe(Schema<GameGuide>& schema) {
    schema.Field("move", &GameGuide::move);
    schema.Field("jump", &GameGuide::jump);
    schema.Field("switchObject", &GameGuide::switchObject);
    // Required because the alphas are divided by it and its default is 0.
    schema.Field("duration", &GameGuide::duration).Required();
    schema.Field("moveCountDownTime", &GameGuide::moveCountDownTime);
    schema.Field("switchCountDownTime", &GameGuide::switchCountDownTime);
    schema.Action("ActiveMoveAndJump", &GameGuide::ActiveMoveAndJump);
    schema.Action("ActiveSwitch", &GameGuide::ActiveSwitch);
    schema.Action("DeactiveMoveAndJump", &GameGuide::DeactiveMoveAndJump);
    schema.Action("DeactiveSwitch", &GameGuide::DeactiveSwitch);
    schema.Action("DeactiveMoveByTime", &GameGuide::DeactiveMoveByTime);
    schema.Action("DeactiveSwitchByTime", &GameGuide::DeactiveSwitchByTime);
}

// Does nothing unless both objects are set, as they share one timer and one countdown. The timer
// is not reset, so a hint called back halfway through its fade-out brightens from where it was.
void GameGuide::ActiveMoveAndJump() {
    if (!move || !jump) return;
    moveDisappear = false;
    move->SetActive(true);
    jump->SetActive(true);
    GameManager::Instance().input->TouchInput()->ShowJumpButton();
    moveAndJump = true;
    // Looked up once here, so until the first call the list is empty and TextFadeGroup has nothing
    // to write.
    moveJumpGroup = {move->Get<AlphaGroup>(), jump->Get<AlphaGroup>()};
    moveStartCount = true;
    moveCountDown = moveCountDownTime;
}

void GameGuide::ActiveSwitch() {
    if (!switchObject) return;
    switchObject->SetActive(true);
    switchRealm = true;
    switchStartCount = true;
    switchCountDown = switchCountDownTime;
}

// Stops the countdown as well, so that it cannot run out later and ask for the fade-out a second
// time.
void GameGuide::DeactiveMoveAndJump() {
    DeactiveMoveByTime();
    moveStartCount = false;
}

void GameGuide::DeactiveSwitch() {
    DeactiveSwitchByTime();
    switchStartCount = false;
}

void GameGuide::DeactiveMoveByTime() {
    moveDisappear = true;
    moveAndJump = false;
}

void GameGuide::DeactiveSwitchByTime() {
    switchDisappear = true;
    switchRealm = false;
}

// Reads timerMove, and so serves the move and jump hints only; TextFade does the same with
// timerSwitch.
void GameGuide::TextFadeGroup(const std::vector<Ref<AlphaGroup>>& guide) const {
    for (const Ref<AlphaGroup>& group : guide) {
        if (group) group->alpha = Clamp01(timerMove / duration);
    }
}

void GameGuide::TextFade(Ref<AlphaGroup> guide) const {
    if (guide) guide->alpha = Clamp01(timerSwitch / duration);
}

// One frame of fading in (1) or out (-1). Gives true, and ends the fade, once it is all the way.
bool GameGuide::StepFade(bool& fading, float& timer, float direction) const {
    if (!fading) return false;
    // The test comes before the step, so the timer may overshoot by up to a frame. With a duration
    // of 1 and frames of 0.1 s, 0.95 becomes 1.05, and the next tick ends the fade; the clamp on
    // the alpha hides the excess.
    fading = direction > 0 ? timer < duration : timer > 0;
    if (fading) timer += direction * Clock::Delta();
    return !fading;
}

void GameGuide::FadeMoveAndJump() {
    if (!moveAndJump && !moveDisappear) return;
    StepFade(moveAndJump, timerMove, 1);
    // True only on the tick after the timer has run down to 0, when the hint has already been
    // drawn unseen, so hiding it does not show.
    if (StepFade(moveDisappear, timerMove, -1)) {
        SetShown(move, false);
        SetShown(jump, false);
    }
    TextFadeGroup(moveJumpGroup);
}

void GameGuide::FadeSwitch() {
    if (!switchRealm && !switchDisappear) return;
    StepFade(switchRealm, timerSwitch, 1);
    if (StepFade(switchDisappear, timerSwitch, -1)) SetShown(switchObject, false);
    if (switchObject) TextFade(switchObject->Get<AlphaGroup>());
}

// The fades go first, so a hint whose countdown runs out in this tick starts to fade in the next.
void GameGuide::OnTick() {
    FadeMoveAndJump();
    FadeSwitch();
    if (moveStartCount && RunsOut(moveCountDown)) DeactiveMoveAndJump();
    if (switchStartCount && RunsOut(switchCountDown)) DeactiveSwitch();
}

void StartGuide::Describe(Schema<StartGuide>& schema) {
    schema.Field("gameGuide", &StartGuide::gameGuide).Required();
    schema.Field("switchRealm", &StartGuide::switchRealm);
}

void StartGuide::OnBodyEnter(Collider& other) {
    // With switchRealm off, the volume does nothing.
    if (switchRealm && other.HasTag(TagName::Player)) gameGuide->ActiveSwitch();
}

void StopGuide::Describe(Schema<StopGuide>& schema) {
    schema.Field("gameGuide", &StopGuide::gameGuide).Required();
    schema.Field("moveAndJump", &StopGuide::moveAndJump);
    schema.Field("switchRealm", &StopGuide::switchRealm);
}

void StopGuide::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    // If both flags are set, moveAndJump wins and the switch hint stays.
    if (moveAndJump) {
        gameGuide->DeactiveMoveAndJump();
    } else if (switchRealm) {
        gameGuide->DeactiveSwitch();
    }
}

}  // namespace talvoro
