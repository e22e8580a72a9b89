/*
 * Runs a comic's panel from the moment it is enabled until its timeline stops or the player skips.
 * Both ends lead to Close, which covers the picture and stops what is running, and CloseVideo then
 * restores the host after a delay.
 */
#include "story/media/video_toggle_group.h"

#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "framework/game/root_objs.h"
#include "framework/records/time_record.h"
#include "framework/ui/ui_input_manager.h"
#include "story/media/video_subtitles.h"

namespace talvoro {

void VideoToggleGroup::Describe(Schema<VideoToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("director", &VideoToggleGroup::director).Required();
    schema.Field("mask", &VideoToggleGroup::mask);
    schema.Field("subtitles", &VideoToggleGroup::subtitles);
    schema.Field("timeRecord", &VideoToggleGroup::timeRecord);
}

void VideoToggleGroup::OnEnable() {
    BaseToggleGroup::OnEnable();
    if (subtitles) subtitles->Display();
    if (mask) mask->Play("FadeOut");
    // From here OnTick takes a stopped timeline for the end, so the director has to be playing by
    // the next tick.
    isPlay = true;
}

void VideoToggleGroup::OnTick() {
    if (isPlay && !director->IsPlaying()) Close();
}

void VideoToggleGroup::Execute(Operating op) {
    if (op == Operating::cancel || op == Operating::esc || op == Operating::keyTouchSkip) Close();
}

void VideoToggleGroup::Close() {
    // Clearing the flag first makes a skip and the timeline's end close the panel once between
    // them.
    if (!std::exchange(isPlay, false)) return;
    BaseToggleGroup::Close();
    // Stays off until CloseVideo turns it on again, so no menu input arrives while the mask
    // closes.
    UIInputManager::Instance().canInput = false;
    if (mask) mask->Play("FadeIn");
    if (subtitles) subtitles->StopDisplay();
    if (director->IsPlaying()) director->Stop();
    Run(CloseVideo(1));
}

Sequence VideoToggleGroup::CloseVideo(float time) {
    co_await Seconds(time);
    if (timeRecord) timeRecord->isPause = false;
    UIInputManager::Instance().canInput = true;
    RootObjs::RestoreRootObjs();
}

}  // namespace talvoro
