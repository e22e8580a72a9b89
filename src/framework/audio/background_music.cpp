// The half of AudioManager that keeps the one piece of background music.

#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/audio/music_choice.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

constexpr float kFadeInSnap = 0.1f;  // this close to its target, a fade-in jumps the rest

void Cut(Ref<SoundSource> sound) {
    if (!sound) return;
    sound->Stop();
    sound->clip = nullptr;
    sound->Owner().Destroy();
}

bool Holds(Ref<SoundSource> sound, const SoundClips& clips, int index) {
    const Asset<SoundClip> clip = ClipAt(clips, index);
    return clip && sound && sound->clip && sound->clip->name == clip->name;
}

}  // namespace

void AudioManager::ChangeGameBGMusic(Sound bgMusic, bool needFade, float targetVolume) {
    if (mainBGMusic) {
        StopAudioClip(mainBGMusic, needFade, bgMusic);
        if (needFade) fadeInVolume = targetVolume;
    } else if (needFade && bgMusic) {
        // Nothing to fade from. The new music may have been started silent, to wait for its fade.
        fadeInSound = bgMusic;
        fadeInVolume = targetVolume;
        voiceFadeIn = true;
    }
    mainBGMusic = bgMusic;
}

void AudioManager::StopAudioClip(Sound audioSource, bool needFade, Sound fadeInSource,
                                 float /*outVolume*/, float /*inVolume*/) {
    if (!audioSource) return;
    if (!needFade) {
        Cut(audioSource);
        return;
    }
    // Left alone, the music that was on its way out would play on for good.
    if (fadeOutSound != audioSource) Cut(fadeOutSound);
    voiceFadeIn = false;
    voiceFadeOut = true;
    fadeOutSound = audioSource;
    fadeInSound = fadeInSource;
    if (fadeInSound) {
        fadeInSound->playOnEnable = false;
        fadeInSound->volume = 0;
    }
}

void AudioManager::StopFadingMusic() {
    Cut(fadeInSound);
    Cut(fadeOutSound);
    voiceFadeIn = false;
    voiceFadeOut = false;
}

void AudioManager::StopBGM() {
    if (mainBGMusic) mainBGMusic->Pause();
    pause = true;
}

void AudioManager::ContinueBGM() {
    if (mainBGMusic && !mainBGMusic->IsPlaying()) mainBGMusic->Play();
    pause = false;
}

int AudioManager::BGMJudgement() {
    const std::string& scene = ActiveScene().Name();
    if (scene == "Level5" && std::exchange(forCutscene, false)) return kCutsceneMusic;
    const GameManager* hub = GameManager::Existing();
    const bool hasRecord = hub && hub->checkPointControl;
    return ChooseMusic(scene,
                       hasRecord ? hub->checkPointControl->checkPointInfo : CheckpointInfo{});
}

bool AudioManager::JudgeBGMPlaying(int index) const {
    return Holds(mainBGMusic, Clips().bgSounds, index);
}

bool AudioManager::JudgeCutscenePlaying(int index) const {
    return mainBGMusic && Holds(fadeOutSound, Clips().cutsceneBGM, index);
}

void AudioManager::OnTick() {
    if (voiceFadeOut) FadeOut();
    if (voiceFadeIn) FadeIn();
}

void AudioManager::FadeOut() {
    // Music that ran out in mid-fade still hands over to the next.
    if (fadeOutSound) {
        float& volume = fadeOutSound->volume;
        volume = Lerp(volume, fadeOutVolume, Clock::Delta() * bgmChangeSpeed);
        if (volume > beginFadeIn) return;
        Cut(fadeOutSound);
    }
    voiceFadeOut = false;
    voiceFadeIn = true;
    if (fadeInSound && !fadeInSound->IsPlaying() && !pause) fadeInSound->Play();
}

void AudioManager::FadeIn() {
    if (fadeInSound) {
        float& volume = fadeInSound->volume;
        volume = Lerp(volume, fadeInVolume, Clock::Delta() * bgmChangeSpeed);
        if (volume < fadeInVolume - kFadeInSnap) return;
        volume = fadeInVolume;
    }
    voiceFadeIn = false;
}

}  // namespace talvoro
