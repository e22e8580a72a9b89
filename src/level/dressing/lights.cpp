/*
 * Drives small lights from component callbacks. In lightControl the collisions set the level in
 * `lights`, Advance lowers it step by step, and Show turns it into the alpha of two sprites. The
 * other two types pass their timing on to a path and to an animator.
 */
#include "level/dressing/lights.h"

#include "cat/controller/player_control.h"
#include "engine/motion/animator.h"
#include "engine/motion/path_tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr float kDimming = 0.2f;  // of a full glow, a second
constexpr Color kBlazing{255, 255, 255};
constexpr float kShortestBlinkWait = 4.5f;

}  // namespace

void lightControl::Describe(Schema<lightControl>& schema) {
    schema.Field("isLight", &lightControl::isLight);
    schema.Field("sprite", &lightControl::sprite);
    schema.Field("canlight", &lightControl::canlight);
}

void lightControl::OnBodyEnter(Collider& other) {
    if (!canlight || !other.HasTag(TagName::Player)) return;
    const Ref<PlayerControl> player = other.Owner().GetInParents<PlayerControl>();
    if (player && player->state == RoleState::Raising) return;
    isLight = true;
    lights = 1;
    Show();
}

void lightControl::OnBodyLeave(Collider&) {
    isLight = false;
    Wake(*this);
}

// Idle while lit and again once dark, which is why OnBodyLeave has to wake it. A full glow lasts
// five seconds: half a second takes off 0.1. The clamp keeps both alphas in range.
Pace lightControl::Advance(float seconds) {
    if (isLight) return Pace::Idle;
    lights = std::max(lights - kDimming * seconds, 0.0f);
    Show();
    return lights > 0 ? Pace::Busy : Pace::Idle;
}

// The two alphas add up to 1: at 0.25 the lit picture has 0.25 and the dark one 0.75. The whole
// colour is replaced, so a tint on either is lost.
void lightControl::Show() {
    if (const Ref<Sprite> lit = Get<Sprite>()) lit->color = kBlazing.WithAlpha(lights);
    if (sprite) sprite->color = kBlazing.WithAlpha(1 - lights);
}

void MoveLightControl::OnCreate() {
    path = Get<PathTween>();
}

void MoveLightControl::OnEnable() {
    if (path) path->Restart();
}

void MoveLightControl::OnDisable() {
    if (path) path->Pause();
}

void StarBlink::Describe(Schema<StarBlink>& schema) {
    schema.Field("WaitTime", &StarBlink::WaitTime);
}

void StarBlink::OnStart() {
    // Added to the field itself, so the default of 2 becomes a wait of 6.5 seconds.
    WaitTime += kShortestBlinkWait;
    _ani = Get<Animator>();
}

void StarBlink::OnTick() {
    _time += Clock::Delta();
    if (_time < WaitTime) return;
    _time = 0;
    if (_ani) _ani->SetTrigger("blink");
}

}  // namespace talvoro
