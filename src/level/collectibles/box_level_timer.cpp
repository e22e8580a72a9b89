/*
 * Counts down in whole seconds and draws the remaining time as minutes and seconds on the overlay.
 */
#include "level/collectibles/box_level_timer.h"

#include <fmt/format.h>

#include "engine/scene/schema.h"
#include "engine/ui/gui.h"

namespace talvoro {

void BoxLevelTimer::Describe(Schema<BoxLevelTimer>& schema) {
    schema.Field("allTimeCount", &BoxLevelTimer::allTimeCount);
    schema.Field("timeCountAutoStart", &BoxLevelTimer::timeCountAutoStart);
    schema.Field("startDelay", &BoxLevelTimer::startDelay);
}

void BoxLevelTimer::OnStart() {
    // Counting works on a copy, so the configured length stays as it was.
    allTimeCountCopy = allTimeCount;
    startCount = timeCountAutoStart;
    // startDelay matters only when the timer doesn't start by itself.
    if (!startCount) Run(StartCountDelay());
}

Sequence BoxLevelTimer::StartCountDelay() {
    co_await Seconds(startDelay);
    startCount = true;
}

void BoxLevelTimer::OnTick() {
    if (!startCount) return;
    totalTime += Clock::Delta();
    if (totalTime < 1) return;
    totalTime = 0;
    --allTimeCountCopy;
    // From 125, the first step shows 02:04. Until then the label is empty.
    timeText = fmt::format("{:02}:{:02}", allTimeCountCopy / 60, allTimeCountCopy % 60);
    if (allTimeCountCopy > 0) return;
    Log("倒计时结束");
    startCount = false;
}

void BoxLevelTimer::OnOverlay() {
    Gui::Label({200, 60}, timeText, {.size = 20, .color = {1, 0.92f, 0.016f, 1}, .font = {}});
}

}  // namespace talvoro
