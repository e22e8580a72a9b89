/*
 * Small steps that the cutscenes share, over spirits, overlay, camera, vibration and music. Most
 * only pass a call on after a test for null; the order matters for the fade, where PrepareFade
 * comes before RunFade, and for the music, where the old clip is stopped before the new one is
 * recorded.
 */
#include "story/cutscenes/stagecraft.h"

#include "cat/camera/camera_controller.h"
#include "engine/motion/animator.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/save/preference_keys.h"
#include "level/spirits/spirit_normal.h"

namespace talvoro {

Spirits SpiritsUnder(Ref<Object> parent) {
    return parent ? parent->GetAllInChildren<SpiritNormal>() : Spirits{};
}

void StartFirstPaths(const Spirits& spirits) {
    // Each entry is tested, since a list may have been gathered long before it is used.
    for (const Ref<SpiritNormal>& spirit : spirits) {
        if (spirit) spirit->ShowStart();
    }
}

void StartSecondPaths(const Spirits& spirits) {
    for (const Ref<SpiritNormal>& spirit : spirits) {
        if (spirit) spirit->ShowStartByTrigger();
    }
}

void SetShown(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

void Cue(Ref<Animator> actor, const std::string& trigger) {
    if (actor) actor->SetTrigger(trigger);
}

void PrepareFade(Ref<BlackFadeInOut> black, float fadeTime, float blackTime) {
    if (!black) return;
    // Woken first, so that the overlay is active by the time RunFade starts it. One fadeTime
    // serves both ways: 0.7 and 3 mean 0.7 s in, 3 s black and 0.7 s out.
    black->Owner().SetActive(true);
    black->blackTime = blackTime;
    black->fadeInTime = fadeTime;
    black->fadeOutTime = fadeTime;
}

void RunFade(Ref<BlackFadeInOut> black) {
    if (black) black->StartFadeInOut();
}

void HoldShake(Ref<CameraController> rig) {
    if (rig) rig->Shake({}, 0, 1, 0, 0, true);
}

void StartVibrating() {
    if (IsVibrationOn()) GameManager::Instance().input->DoVibrate(0.5f);
}

// Whatever the setting is by now: it may have been turned off in a pause.
void StopVibrating() {
    GameManager::Instance().input->CancelVibrate();
}

void ChangeMusic(int soundIndex, bool loop) {
    AudioManager& audio = AudioManager::Instance();
    Object& rig = GameManager::Instance()._cameraController->Owner();
    // Has to come before SetMainBGMusic, after which GetMainBGMusic would give the new clip and
    // the old one could no longer be reached here.
    audio.StopAudioClip(audio.GetMainBGMusic(), true);
    audio.SetMainBGMusic(audio.PlayBGSound(rig, soundIndex, 0.6f, loop));
}

}  // namespace talvoro
