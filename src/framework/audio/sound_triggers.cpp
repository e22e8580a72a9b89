/*
 * Lets trigger volumes drive the shared AudioManager when a body tagged as the player enters.
 * ChangeBGMusic either ends the music or brings in another tune, and sets the manager's fade speed
 * for that one change; sequences set the manager's values again a fixed time later. PlaySound only
 * asks for a platform sound.
 */
#include "framework/audio/sound_triggers.h"

#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// Fixed, however long the fade takes: one still running after 1.5 seconds goes on at
// defaultFadeSpeed.
constexpr float kChangeSeconds = 1.5f;
constexpr float kUsualBeginFadeIn = 0.05f;

}  // namespace

void ChangeBGMusic::Describe(Schema<ChangeBGMusic>& schema) {
    schema.Field("changeBGMusicIndex", &ChangeBGMusic::changeBGMusicIndex);
    schema.Field("one_off", &ChangeBGMusic::one_off);
    schema.Field("savingID", &ChangeBGMusic::savingID);
    schema.Field("needFade", &ChangeBGMusic::needFade);
    schema.Field("beginFadeIn", &ChangeBGMusic::beginFadeIn);
    schema.Field("bgMusicVolume", &ChangeBGMusic::bgMusicVolume);
    schema.Field("isActive", &ChangeBGMusic::isActive);
    schema.Field("justFadeOut", &ChangeBGMusic::justFadeOut);
    schema.Field("fadeOutSpeed", &ChangeBGMusic::fadeOutSpeed);
    schema.Field("defaultFadeSpeed", &ChangeBGMusic::defaultFadeSpeed);
}

void ChangeBGMusic::OnStart() {
    const Ref<CheckPointControl> progress = GameManager::Instance().checkPointControl;
    // With savingID 3, a start at checkpoint 2 leaves the trigger active, and a start at 3 or 5
    // turns it off.
    if (progress && progress->checkPointInfo.currentSaveID >= savingID) isActive = false;
}

void ChangeBGMusic::OnBodyEnter(Collider& body) {
    if (!isActive || !body.HasTag(TagName::Player)) return;
    if (justFadeOut) {
        EndMusic();
    } else if (!AudioManager::Instance().JudgeBGMPlaying(changeBGMusicIndex)) {
        ChangeMusic();
    }
    // Spent even when the wanted tune was already playing and nothing changed.
    if (one_off) isActive = false;
}

void ChangeBGMusic::EndMusic() {
    AudioManager& audio = AudioManager::Instance();
    bgm = audio.mainBGMusic;
    // The manager reads this on each frame of the fade, so it holds until TurnBackSpeed runs.
    audio.bgmChangeSpeed = fadeOutSpeed;
    audio.StopAudioClip(bgm, needFade);
    Run(TurnBackSpeed());
}

void ChangeBGMusic::ChangeMusic() {
    AudioManager& audio = AudioManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    Object& emitter = camera ? camera->Owner() : audio.Owner();
    const Ref<SoundSource> music =
        audio.PlayBGSound(emitter, changeBGMusicIndex, bgMusicVolume, true);
    // In a fade, the outgoing music is cut once its volume has sunk to this, and only then does
    // the new one start to rise.
    audio.beginFadeIn = beginFadeIn;
    audio.bgmChangeSpeed = fadeOutSpeed;
    audio.ChangeGameBGMusic(music, needFade, bgMusicVolume);
    Run(TurnBackFadeIn());
    Run(TurnBackSpeed());
}

Sequence ChangeBGMusic::TurnBackSpeed() {
    co_await Seconds(kChangeSeconds);
    AudioManager::Instance().bgmChangeSpeed = defaultFadeSpeed;
}

Sequence ChangeBGMusic::TurnBackFadeIn() {
    co_await Seconds(kChangeSeconds);
    AudioManager::Instance().beginFadeIn = kUsualBeginFadeIn;
}

void PlaySound::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    const Ref<PlayerControl> cat = body.Owner().GetInParents<PlayerControl>();
    // A cat still on its way up is passing through the platform, so only the other states sound.
    if (cat && cat->state != RoleState::Raising) {
        AudioManager::Instance().PlayMovePlatSoundRandom(Owner().Parent());
    }
}

}  // namespace talvoro
