/*
 * Turns an endless roll of language names and saves the one it rests on when confirmed. beginUV is
 * the resting place of currentLanguage, and endUV is the offset now on the material. Commands and
 * the end of a drag both go through Turn, which moves language and resting place by whole rows and
 * then slides the roll there.
 */
#include "menus/main/language_toggle_group.h"

#include "engine/render/codecs.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "framework/localization/localization.h"

namespace talvoro {
namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kDragRate = 0.77f;  // turns of the roll for a drag over the whole area
constexpr float kRestOffset = 0.02f;

}  // namespace

void LanguageToggleGroup::Describe(Schema<LanguageToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("languageObj", &LanguageToggleGroup::languageObj);
    schema.Field("UIRoll", &LanguageToggleGroup::UIRoll);
    schema.Field("languageCount", &LanguageToggleGroup::languageCount);
}

void LanguageToggleGroup::OnEnable() {
    MenuScreen::OnEnable();
    currentLanguage = Localization::Instance().GetLanguageCount();
    // A value of 0 or less falls back to the system's language.
    if (currentLanguage <= 0) currentLanguage = Localization::IndexOf(Device::SystemLanguage());
    if (currentLanguage > languageCount) currentLanguage = 1;  // it reads as English
    const int rows = languageCount / 2 - (currentLanguage - 1);
    // With 10 languages, language 1 is 5 rows up and rests at 0.5 - 0.02 = 0.48; language 10 is at
    // -0.42.
    beginUV = static_cast<float>(rows) * UVInterval() - kRestOffset;
    Scroll(beginUV);
    // A slide that was cut short never clears this itself, and commands would stay blocked.
    isSlide = false;
}

void LanguageToggleGroup::Execute(Operating op) {
    if (!isSlide) MenuScreen::Execute(op);
}

void LanguageToggleGroup::Confirm() {
    Localization::Instance().SaveLanguageChange(currentLanguage);
    Close();
}

void LanguageToggleGroup::Previous() {
    ChangeStatus();
    Turn(-1, kStepSeconds);
}

void LanguageToggleGroup::Next() {
    ChangeStatus();
    Turn(1, kStepSeconds);
}

float LanguageToggleGroup::HeightOf(const Pointer& pointer) const {
    return FromPixels(Owner(), pointer.position).value_or(Vec2{}).y;
}

void LanguageToggleGroup::OnPointerDown(const Pointer& pointer) {
    lastMovePixels_ = HeightOf(pointer);
}

void LanguageToggleGroup::OnDrag(const Pointer& pointer) {
    sliding_.Stop();  // the finger takes the roll from wherever it is
    const float height = HeightOf(pointer);
    Scroll(endUV - (height - lastMovePixels_) / RectOf(Owner()).Size().y * kDragRate);
    lastMovePixels_ = height;
}

void LanguageToggleGroup::OnDragEnd(const Pointer&) {
    // Rounds to the nearest row: from 0.48 dragged to 0.25 is 2.3 rows, so it turns 2 and settles
    // at 0.28.
    Turn(static_cast<int>(std::lround((beginUV - endUV) / UVInterval())), kSnapSeconds);
}

// The language and its resting place change together, so no interruption can part them.
void LanguageToggleGroup::Turn(int rows, float seconds) {
    // Wraps at both ends: one row back from language 1 gives (0 - 1 + 10) % 10 + 1 = 10. beginUV
    // is not wrapped, so the roll keeps moving the same way.
    currentLanguage =
        (currentLanguage - 1 + rows % languageCount + languageCount) % languageCount + 1;
    beginUV -= static_cast<float>(rows) * UVInterval();
    sliding_.Stop();
    sliding_ = Run(Slide(seconds, endUV, beginUV));
}

void LanguageToggleGroup::Scroll(float uv) {
    endUV = uv;
    if (UIRoll) UIRoll->SetFloat("_ScrollY", uv);
}

Sequence LanguageToggleGroup::Slide(float time, float begin, float end) {
    isSlide = true;
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Clock::Delta();
        Scroll(Lerp(begin, end, elapsed / time));
    }
    isSlide = false;
}

}  // namespace talvoro
