/*
 * Moves a prompt's alpha at a steady rate and keeps the on-screen button in step with it. FadeIn
 * and FadeOut only set flags and the button, and AutoUpdate does the fading.
 */
#include "level/gates/fade_in_out.h"

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"

namespace talvoro {
namespace {

// Run and StopSequence must use the same name, or HideXButton couldn't cancel a pending show.
constexpr std::string_view kShowing = "Lazy_ShowXButton";

Ref<TouchControlsInput> Controls() {
    return InputMgr::Instance ? InputMgr::Instance->TouchInput() : nullptr;
}

}  // namespace

void FadeInOut::Describe(Schema<FadeInOut>& schema) {
    schema.Field("fadeSpeed", &FadeInOut::fadeSpeed);
    schema.Field("isFadein", &FadeInOut::isFadein);
    schema.Action("FadeIn", &FadeInOut::FadeIn);
    schema.Action("FadeOut", &FadeInOut::FadeOut);
    schema.Action("ShowXButton", &FadeInOut::ShowXButton);
    schema.Action("HideXButton", &FadeInOut::HideXButton);
}

void FadeInOut::OnStart() {
    ManagedBehaviour::OnStart();
    sr = Get<Sprite>();
}

void FadeInOut::OnDisable() {
    // Only a prompt that is showing takes the button away. A hidden one could otherwise take it
    // from another prompt.
    if (isFadein) HideXButton();
}

void FadeInOut::AutoUpdate() {
    if (!sr) return;
    float& alpha = sr->color.a;
    const float step = fadeSpeed * Clock::Delta();
    // The mark for destruction outweighs isFadein, so a later FadeIn can't bring the prompt back.
    if (isFadein && !destoryAfterFadeout) {
        alpha = std::min(1.0f, alpha + step);
    } else if (alpha > 0) {
        // This step would reach zero. At speed 3 and a frame of 0.02 s the step is 0.06, so an
        // alpha of 0.05 ends it.
        if (alpha <= step && destoryAfterFadeout) Owner().Destroy();
        alpha = std::max(0.0f, alpha - step);
    }
}

void FadeInOut::FadeIn() {
    isFadein = true;
    if (!destoryAfterFadeout) ShowXButton();
}

void FadeInOut::FadeOut(bool destroy) {
    isFadein = false;
    destoryAfterFadeout = destroy;
    HideXButton();
}

void FadeInOut::ShowXButton() {
    Run(Lazy_ShowXButton(), kShowing);
}

Sequence FadeInOut::Lazy_ShowXButton() {
    co_await NextFrame();
    if (const auto controls = Controls()) controls->ShowXButton();
}

void FadeInOut::HideXButton() {
    // Or a prompt that came and went within a frame would leave the button behind.
    StopSequence(kShowing);
    if (const auto controls = Controls()) controls->HideXButton();
}

}  // namespace talvoro
