/*
 * Compares the input manager's topmost entry with `panel` on each late tick, and moves the alpha
 * of the AlphaGroup beside it towards 0 while they differ and towards 1 while they match.
 */
#include "menus/main/panel_fade.h"

#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "framework/ui/base_toggle_group.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void PanelFade::Describe(Schema<PanelFade>& schema) {
    schema.Field("panel", &PanelFade::panel).Required();
    schema.Field("fadesIn", &PanelFade::fadesIn);
}

void PanelFade::OnEnable() {
    if (fadesIn) Get<AlphaGroup>()->alpha = 0;
}

void PanelFade::OnLateTick() {
    const Ref<IAction> top = UIInputManager::Instance().Peek();
    // With nothing on top or the panel disabled, both alpha and `covered_` stay as they were.
    if (!top || !panel->IsEnable) return;
    const bool covered = top.As<BaseToggleGroup>() != panel;
    float& alpha = Get<AlphaGroup>()->alpha;
    // The screen above goes at once, so this one must be back at once.
    if (covered_ && !covered) alpha = 1;
    // A full fade takes 0.15 s of real time: a frame of 0.03 s moves alpha by 0.2.
    alpha = MoveTowards(alpha, covered ? 0.f : 1.f, Clock::RealDelta() / kFadeSeconds);
    covered_ = covered;
}

}  // namespace talvoro
