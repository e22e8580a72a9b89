/*
 * Rolls the credits and fades their lines. GameEndScrollBar lowers the slider each frame until its
 * time is up, then plays the photo and loads the main menu. Each TextFade works alone, setting its
 * alpha from its own height on the screen, so it needs no link to the slider.
 */
#include "story/ending/credits.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "framework/game/scene_name.h"

namespace talvoro {
namespace {

constexpr float kFadeHeight = 100;
constexpr float kFullScrollSeconds = 35;
constexpr float kPhotoSeconds = 8;

}  // namespace

void TextFade::Describe(Schema<TextFade>& schema) {
    schema.Action("ShowSettlementUI", &TextFade::ShowSettlementUI);
}

void TextFade::OnCreate() {
    canvasGroup = Get<AlphaGroup>();
    if (!canvasGroup) canvasGroup = Owner().Add<AlphaGroup>();
}

// Takes the window to be centred in the height of the screen. With a screen of 1080 and a window
// of 800, beginPos is 140 and endPos 780, which leaves the top fifth of the window for fading out.
void TextFade::OnStart() {
    canvasGroup->alpha = 0;
    const Ref<Object> window = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
    const float screen = Canvas::ScreenRect().Size().y;
    const float height = window ? RectOf(*window).Size().y : screen;
    beginPos = (screen - height) * 0.5f;
    endPos = beginPos + height * 0.8f;
}

void TextFade::OnTick() {
    // Turned from pixels into canvas units, to match beginPos and endPos.
    const float y = ToPixels(Owner()).value_or(Vec2{}).y / Canvas::PixelsPerUnit();
    // With those numbers a line is half seen at 190, full from 240 to 780, half seen again at 830
    // and gone at 880. Below beginPos the alpha is left alone, at the 0 from OnStart.
    if (y > endPos) {
        canvasGroup->alpha = Clamp01(1 - (y - endPos) / kFadeHeight);
    } else if (y > beginPos) {
        canvasGroup->alpha = Clamp01((y - beginPos) / kFadeHeight);
    }
}

void TextFade::ShowSettlementUI(float time) {
    if (canvasGroup) canvasGroup->alpha = 0;
    FadeTo(canvasGroup, 1, time);
}

void GameEndScrollBar::Describe(Schema<GameEndScrollBar>& schema) {
    schema.Field("bar", &GameEndScrollBar::bar).Required();
    schema.Field("time", &GameEndScrollBar::time);
    schema.Field("endAnimator", &GameEndScrollBar::endAnimator);
    schema.Action("GameComplete", &GameEndScrollBar::GameComplete);
}

void GameEndScrollBar::OnTick() {
    // Set once the time is up, so the photo and the return to the menu start only once from here.
    if (GameOver) return;
    bar->SetValue(bar->Value() - Clock::Delta() / kFullScrollSeconds);
    time -= Clock::Delta();
    if (time >= 0) return;
    GameOver = true;
    if (endAnimator) endAnimator->Play("photo");
    GameComplete();
}

Sequence GameEndScrollBar::BackToMenu() {
    co_await Seconds(kPhotoSeconds);
    LoadScene(SceneName::MainMenu);
}

}  // namespace talvoro
