/*
 * Runs the prologue caption on two flags and one timer. StartTyping sets actived, and OnTick
 * raises the timer to duration; TextDisappear then waits and sets disappear, and OnTick lowers the
 * same timer to 0 and loads the next scene.
 */
#include "story/opening/game_start_logo.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/game/scene_name.h"
#include "framework/localization/captions.h"

namespace talvoro {

void GameStartLogo::Describe(Schema<GameStartLogo>& schema) {
    schema.Field("caption", &GameStartLogo::caption).Required();
    schema.Field("duration", &GameStartLogo::duration);
    schema.Field("timeAfterDisplayed", &GameStartLogo::timeAfterDisplayed);
    schema.Action("StartTyping", &GameStartLogo::StartTyping);
}

void GameStartLogo::OnTick() {
    if (actived && timer < duration) {
        Fade(Clock::Delta());
    } else if (actived) {
        // Cleared before the wait begins, or each tick of the hold would start another one.
        actived = false;
        Run(TextDisappear());
    }

    if (disappear && timer > 0) {
        Fade(-Clock::Delta());
    } else if (disappear) {
        disappear = false;
        LoadScene(SceneName::Beginning);
    }
}

// The timer can overshoot either end by part of a frame, so the ratio is clamped: with a duration
// of 1, a timer of 1.02 still gives an alpha of 1.
void GameStartLogo::Fade(float seconds) {
    timer += seconds;
    if (caption->textContent) caption->textContent->color.a = Clamp01(timer / duration);
}

Sequence GameStartLogo::TextDisappear() {
    co_await Seconds(timeAfterDisplayed);
    disappear = true;
}

}  // namespace talvoro
