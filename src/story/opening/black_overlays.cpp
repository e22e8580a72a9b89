/*
 * Drives black screens that cover a scene and lift after a set time, and the scene changes tied to
 * them. TimedBlack counts the seconds, then triggers the fade it shares with BlackShort and calls
 * OnLifting, where a derived class adds its own step. The remaining methods start music, report
 * the fade's end or leave for another scene.
 */
#include "story/opening/black_overlays.h"

#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {

void BlackShort::Describe(Schema<BlackShort>& schema) {
    schema.Action("StartFade", &BlackShort::StartFade);
}

void BlackShort::StartFade() {
    if (const Ref<Animator> ani = Get<Animator>()) ani->SetTrigger("startFade");
}

void TimedBlack::Describe(Schema<TimedBlack>& schema) {
    schema.Field("BlackTime", &TimedBlack::BlackTime);
}

void TimedBlack::OnTick() {
    time += Clock::Delta();
    // The order of the tests matters: `played` is set only once the time is past. With a BlackTime
    // of 2, a tick at exactly 2 still waits, and the first one beyond it fires once.
    if (time <= BlackTime || std::exchange(played, true)) return;
    StartFade();
    OnLifting();
}

void BlackSceen::Describe(Schema<BlackSceen>& schema) {
    schema.Extends<TimedBlack>();
    schema.Action("ChangeScene", &BlackSceen::ChangeScene);
    schema.Action("GameStartMessage", &BlackSceen::GameStartMessage);
}

Sequence BlackSceen::startScene() {
    co_await NextFrame();
    AudioManager& audio = AudioManager::Instance();
    // The music plays from the parent if there is one, otherwise from this object.
    const Ref<Object> emitter = Owner().Parent() ? Owner().Parent() : Owner();
    audio.ChangeGameBGMusic(audio.PlayBGSound(emitter, audio.BGMJudgement(), 0.6f, true), false, 1);
    if (const auto world = GameManager::Instance().ChangeWorldScript) world->PlayOutsideNature();
}

void BlackSceen::ChangeScene() {
    LoadScene(SceneName::Loading);
}

void BlackSceen::GameStartMessage() {
    GameManager::Instance().EndFadeOut();
}

void BlackSceen_start::Describe(Schema<BlackSceen_start>& schema) {
    schema.Extends<TimedBlack>();
    schema.Field("Video", &BlackSceen_start::Video);
    schema.Action("CanStart", &BlackSceen_start::CanStart);
}

void BlackSceen_start::OnLifting() {
    if (Video) Video->SetActive(true);
}

Sequence BlackSceen_start::LeaveForMenu() {
    co_await Seconds(0.1f);
    StorageLoadAndSave::isChallenge = false;
    // The destination has to be stored before the load, because the call below names just the
    // loading scene.
    StorageLoadAndSave::SetNextSaveID(std::string(SceneName::MainMenu), 0);
    GameManager::Instance().LoadSceneByName(std::string(SceneName::Loading));
}

void BlackBar::Describe(Schema<BlackBar>& schema) {
    schema.Action("HiddenSelf", &BlackBar::HiddenSelf);
}

}  // namespace talvoro
