/*
 * Runs the black screen as one sequence, in which Fadding keeps the order and the other private
 * methods are its steps. Two flags make the first run special: defaultBlack leaves out the fade to
 * black, and beginningBGM starts the music while the view is still covered. Both are cleared on
 * the way, so later runs are plain fades.
 */
#include "framework/game/black_fade_in_out.h"

#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

constexpr float kLongestStreamingWait = 10;

}  // namespace

void BlackFadeInOut::Describe(Schema<BlackFadeInOut>& schema) {
    schema.Field("fadeInTime", &BlackFadeInOut::fadeInTime);
    schema.Field("blackTime", &BlackFadeInOut::blackTime);
    schema.Field("fadeOutTime", &BlackFadeInOut::fadeOutTime);
    schema.Field("fadeInAlpha", &BlackFadeInOut::fadeInAlpha);
    schema.Field("fadeOutAlpha", &BlackFadeInOut::fadeOutAlpha);
    schema.Field("defaultBlack", &BlackFadeInOut::defaultBlack);
    schema.Field("beginningBGM", &BlackFadeInOut::beginningBGM);
    schema.Action("StartFadeInOut", &BlackFadeInOut::StartFadeInOut);
}

void BlackFadeInOut::OnCreate() {
    _renderer = Get<Sprite>();
}

void BlackFadeInOut::OnStart() {
    if (!defaultBlack) return;
    if (_renderer) _renderer->color.a = 1;
    StartFadeInOut();
}

void BlackFadeInOut::StartFadeInOut() {
    Run(Fadding());
}

void BlackFadeInOut::FadeInOut(float /*cur*/, float target, float time) {
    // An older, longer tween would take the alpha back once this one is done.
    KillTweens(_renderer);
    FadeTo(_renderer, target, time);
}

Sequence BlackFadeInOut::Fadding() {
    // With the default times a run takes about 1 + 2 + 1 = 4 seconds, plus any streaming wait; one
    // that begins black takes 3.
    if (!defaultBlack) {
        FadeInOut(fadeOutAlpha, fadeInAlpha, fadeInTime);
        co_await Seconds(fadeInTime);
    }
    co_await Seconds(blackTime);
    co_await WaitForStreaming();
    // Cleared in the same step as it is read, so overlapping runs start the music once.
    if (std::exchange(beginningBGM, false)) StartMusic();

    FadeInOut(fadeInAlpha, fadeOutAlpha, fadeOutTime);
    defaultBlack = false;
    co_await Seconds(fadeOutTime);
    GameManager::Instance().EndFadeOut();
}

Sequence BlackFadeInOut::WaitForStreaming() {
    float waited = 0;
    while (DynamicLoading::IsLoadingEnabled() && !DynamicLoading::IsLoadingDone()) {
        // Gives up after ten seconds, so that stuck streaming can't keep the view black.
        if (waited >= kLongestStreamingWait) {
            Log("DynamicLoading is timeout.");
            break;
        }
        co_await NextFrame();
        waited += Clock::Delta();
    }
}

void BlackFadeInOut::StartMusic() {
    AudioManager& audio = AudioManager::Instance();
    // In Level5 this call uses up the cutscene flag, so it's made once and the index kept.
    const int index = audio.BGMJudgement();
    if (audio.JudgeBGMPlaying(index)) return;
    const Ref<Object> emitter = Owner().Parent() ? Owner().Parent() : Owner();
    // Without a fade the old music is cut at once and the target volume of 1 goes unused; 0.6 is
    // the volume asked for.
    audio.ChangeGameBGMusic(audio.PlayBGSound(emitter, index, 0.6f, true), false, 1);
    if (const auto world = GameManager::Instance().ChangeWorldScript) world->PlayOutsideNature();
}

}  // namespace talvoro
