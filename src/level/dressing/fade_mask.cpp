/*
 * Fades a cover out and in as the cat moves through trigger areas. The triggers report to the mask
 * through SetPlayerIn, which starts a fade when the state changes; the tween moves curAlpha, and
 * Fading copies it to the parts. A death takes another path: the mask hears of it as a role
 * listener, waits, and brings the cover back itself.
 */
#include "level/dressing/fade_mask.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void FadeMask::Describe(Schema<FadeMask>& schema) {
    schema.Field("isActive", &FadeMask::isActive);
    schema.Field("triggers", &FadeMask::triggers);
    schema.Field("renderer", &FadeMask::renderer);
    schema.Field("fadeInTargetAlpha", &FadeMask::fadeInTargetAlpha);
    schema.Field("fadeOutTargetAlpha", &FadeMask::fadeOutTargetAlpha);
    schema.Field("fadeInTime", &FadeMask::fadeInTime);
    schema.Field("fadeOutTime", &FadeMask::fadeOutTime);
    schema.Field("IsPlayerIn", &FadeMask::IsPlayerIn);
    schema.Field("delayTime", &FadeMask::delayTime);
    schema.Action("FadeOut", &FadeMask::FadeOut);
    schema.Action("FadeIn", &FadeMask::FadeIn);
    schema.Action("SetPlayerIn", &FadeMask::SetPlayerIn);
}

void FadeMask::OnStart() {
    if (!HasCover()) isActive = false;
    for (const Ref<FadeMaskTrigger>& trigger : triggers) {
        if (trigger) trigger->fadeMask = this;
    }
    if (const auto hub = GameManager::Existing()) hub->AddRoleListener(this);
}

void FadeMask::SetPlayerIn(bool flag) {
    // A trigger reports for as long as the cat stays in it, so without this test each report would
    // restart the fade.
    if (flag == IsPlayerIn) return;
    IsPlayerIn = flag;
    if (flag) {
        FadeOut();
    } else {
        FadeIn();
    }
}

void FadeMask::Fade(float alpha, float seconds) {
    if (!isActive || !HasCover()) return;
    // The old tween has to go first, or two would write curAlpha at once. Starting from the alpha
    // on screen avoids a jump: a cover turned back at 0.4 goes on from 0.4, though it still takes
    // the full time.
    fade.Kill();
    curAlpha = renderer.front()->color.a;
    fade = TweenField(*this, curAlpha, alpha, seconds).OnUpdate([this] { Fading(curAlpha); });
}

void FadeMask::Fading(float alpha) {
    for (const Ref<Renderer>& part : renderer) {
        if (part) part->color.a = alpha;
    }
}

Sequence FadeMask::DelayFade() {
    co_await Seconds(delayTime);
    // Cleared by hand, so that the next stay in a trigger counts as a change and fades the cover
    // out again.
    IsPlayerIn = false;
    FadeIn();
}

void FadeMaskTrigger::OnBodyStay(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    catIsIn = true;
    CheckPlayerIn();
}

void FadeMaskTrigger::OnBodyLeave(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    catIsIn = false;
    // A dying cat leaves too, but then the mask waits, to show what killed it.
    const auto hub = GameManager::Existing();
    if (!hub || !hub->playerIsDead) CheckPlayerIn();
}

void FadeMaskTrigger::CheckPlayerIn() {
    if (fadeMask) fadeMask->SetPlayerIn(catIsIn);
}

}  // namespace talvoro
