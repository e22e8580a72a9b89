/*
 * Shows the opening from a live timeline or from a video, then loads the main menu. In both panels
 * isPlay marks a running show: OnTick calls Close when playback has ended, Execute calls it on a
 * skip, and Close clears the flag first, so that whichever comes second does nothing.
 */
#include "story/opening/opening_panels.h"

#include "engine/device/display.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "framework/game/scene_name.h"
#include "story/media/image_fade.h"
#include "story/media/video_subtitles.h"

namespace talvoro {

void BeginToggleGroup::Describe(Schema<BeginToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("subtitles", &BeginToggleGroup::subtitles);
    schema.Field("director", &BeginToggleGroup::director).Required();
    schema.Field("black", &BeginToggleGroup::black);
}

// Nothing in this class starts the director, so it has to be playing by the first tick; otherwise
// OnTick closes the panel at once.
void BeginToggleGroup::OnStart() {
    BaseToggleGroup::OnStart();
    isPlay = true;
    Display::ShowCursor(false);
    if (subtitles) subtitles->Display();
}

void BeginToggleGroup::OnTick() {
    if (isPlay && !director->IsPlaying()) Close();
}

void BeginToggleGroup::Execute(Operating op) {
    if (op == Operating::cancel || op == Operating::esc || op == Operating::keyTouchSkip) Close();
}

void BeginToggleGroup::Close() {
    if (!std::exchange(isPlay, false)) return;
    BaseToggleGroup::Close();
    if (subtitles) subtitles->StopDisplay();
    // Still playing means a skip, so the black fades in before the scene changes; a timeline that
    // has run out goes straight on. The test has to come before Stop, which would make the two
    // cases look alike.
    if (director->IsPlaying()) {
        Run(FadeIn());
        director->Stop();
    } else {
        LoadScene(SceneName::MainMenu);
    }
}

Sequence BeginToggleGroup::FadeIn() {
    co_await FadeImage(black, 0, 1, 0.5f);
    LoadScene(SceneName::MainMenu);
}

void StartVideoToggleGroup::Describe(Schema<StartVideoToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("comic", &StartVideoToggleGroup::comic).Required();
    schema.Field("mask", &StartVideoToggleGroup::mask);
    schema.Field("videoCanvas", &StartVideoToggleGroup::videoCanvas);
    schema.Field("subtitles", &StartVideoToggleGroup::subtitles);
}

// Sets isPlay at each enabling, so a panel that was closed can play again.
void StartVideoToggleGroup::OnEnable() {
    comic->ReleaseTexture();
    BaseToggleGroup::OnEnable();
    if (mask) mask->Play("FadeOut");
    if (const Ref<UiImage> screen = Get<UiImage>()) screen->SetEnabled(true);
    comic->Play();
    isPlay = true;
    if (subtitles) subtitles->Display();
}

void StartVideoToggleGroup::OnTick() {
    if (isPlay && !comic->IsPlaying()) Close();
}

void StartVideoToggleGroup::Execute(Operating op) {
    if (op == Operating::cancel || op == Operating::esc || op == Operating::anyKey) Close();
}

// Unlike the live panel, this one does not wait for a fade: the mask's FadeIn is started and the
// scene load requested in the same call.
void StartVideoToggleGroup::Close() {
    if (!std::exchange(isPlay, false)) return;
    BaseToggleGroup::Close();
    if (mask) mask->Play("FadeIn");
    if (subtitles) subtitles->StopDisplay();
    comic->Stop();
    comic->ReleaseTexture();
    LoadScene(SceneName::MainMenu);
    if (videoCanvas) videoCanvas->SetActive(false);
}

}  // namespace talvoro
