/*
 * Plays the music box scene as a chain of states kept in flags. OnDialogue takes the player's
 * input and sets moving, OnStay steers the cat through Walk until LieDown sets listening, and
 * GetUp ends it after a move, a skip or a departure. Meanwhile OnStep follows _isLaydown to raise
 * or lower the lights. The outside box switches worlds and then calls the same OnDialogue, while
 * the stars run on their own.
 */
#include "story/quests/music_box.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "level/gates/fade_in_out.h"

namespace talvoro {
namespace {

constexpr int kBoxTune = 0;
constexpr int kTuneAfter = 1;

GameManager& Hub() {
    return GameManager::Instance();
}

// The loop starts once the passage has had its full length. Both refs are taken by value, since
// the sequence outlives the call that started it.
Sequence PlayThenLoop(Ref<Timeline> passage, Ref<Timeline> loop) {
    passage->Play();
    co_await Seconds(passage->Duration());
    passage->Stop();
    loop->Play();
}

}  // namespace

void MusicBoxInside::Describe(Schema<MusicBoxInside>& schema) {
    schema.Extends<DistanceTrigger>();
    schema.Field("ps", &MusicBoxInside::ps).Required();
    schema.Field("ps2", &MusicBoxInside::ps2).Required();
    schema.Field("ps3", &MusicBoxInside::ps3).Required();
    schema.Field("ps4", &MusicBoxInside::ps4).Required();
    schema.Field("triggerRange", &MusicBoxInside::triggerRange);
    schema.Field("targetPos1", &MusicBoxInside::targetPos1).Required();
    schema.Field("targetPos2", &MusicBoxInside::targetPos2).Required();
    schema.Field("terrain2", &MusicBoxInside::terrain2).Required();
    schema.Field("waitToRecline", &MusicBoxInside::waitToRecline);
    schema.Field("forceToListen", &MusicBoxInside::forceToListen);
    schema.Field("timeline1", &MusicBoxInside::timeline1).Required();
    schema.Field("timeline2", &MusicBoxInside::timeline2).Required();
    schema.Field("timeline3", &MusicBoxInside::timeline3).Required();
    schema.Field("timeline4", &MusicBoxInside::timeline4).Required();
    schema.Field("magicStone", &MusicBoxInside::magicStone).Required();
    schema.Field("BGDarkGradient", &MusicBoxInside::BGDarkGradient).Required();
    schema.Field("sideDarkBar", &MusicBoxInside::sideDarkBar).Required();
    schema.Field("dreamLight", &MusicBoxInside::dreamLight).Required();
    schema.Field("halo01", &MusicBoxInside::halo01).Required();
    schema.Field("halo02", &MusicBoxInside::halo02).Required();
    schema.Field("halo03", &MusicBoxInside::halo03).Required();
    schema.Field("halo04", &MusicBoxInside::halo04).Required();
    schema.Field("halo05", &MusicBoxInside::halo05).Required();
}

void MusicBoxInside::MatFloatPramLerper(const MaterialRef& mat, std::string_view matProperty,
                                        float fxTimeBegin, float fxTimeEnd, float timeflow) {
    mat->SetFloat(matProperty, Lerp(fxTimeBegin, fxTimeEnd, timeflow));
}

void MusicBoxInside::OnStart() {
    aniCat = Hub()._animator;
    terrain2->SetActive(false);
}

// Answering again during the walk restarts it from targetPos1, while BeginPlaying leaves the
// running music alone. holdsInput notes that the box has taken the input, so that ReleaseCat gives
// back only what was taken here.
void MusicBoxInside::OnDialogue() {
    if (listening) return;
    arrived1 = false;
    arrived2 = false;
    moving = true;
    holdsInput = true;
    Hub().input->inputAvailable = false;
    BeginPlaying();
}

void MusicBoxInside::BeginPlaying() {
    if (std::exchange(isPlaying, true)) return;
    AudioManager& audio = AudioManager::Instance();
    const auto tune = audio.PlayCutsceneBGM(Hub()._cameraController->Owner(), kBoxTune, 1, true);
    if (audio.JudgeCutscenePlaying(kBoxTune)) audio.StopFadingMusic();
    audio.ChangeGameBGMusic(tune, true, 0.8f);
    Run(LazyPlay());
}

// A frame later, so that it wins over the prompt that a cat from outside has just woken.
Sequence MusicBoxInside::LazyPlay() {
    co_await NextFrame();
    for (const Ref<Particles>& notes : {ps, ps2, ps3}) {
        notes->Play();
    }
    ps2->Emit(40);
    if (notice) notice->FadeOut(false);
}

void MusicBoxInside::StopPlaying() {
    if (!std::exchange(isPlaying, false)) return;
    AudioManager& audio = AudioManager::Instance();
    const auto tune = audio.PlayBGSound(Hub()._cameraController->Owner(), kTuneAfter, 0.5f, true);
    audio.ChangeGameBGMusic(tune, true, 0.6f);
    for (const Ref<Particles>& notes : {ps, ps2, ps3}) {
        notes->Stop();
    }
    // OnStep reads this flag, so clearing it sends the lights back down.
    _isLaydown = false;
}

void MusicBoxInside::OnStay() {
    // Walk may lay the cat down within this very call. It has set the speed to 0 by then, so the
    // walk itself does not count as stirring.
    if (moving) Walk();
    const PlayerControl& cat = *Hub().Player;
    const bool stirs = cat.moveProc->horizontalInputSpeed != 0 || cat.state != RoleState::Grounded;
    if (listening && stirs) {
        GetUp();
        // The cat is still in range and does not enter anew, so OnEnter is called by hand.
        OnEnter();
    }
}

// Steers by writing the cat's input speed, to which pace is a reference. With targetPos1 at x 5
// and the cat at 2, pace is 1 until about 4.7, then 0.6 until the cat is less than 1 from
// targetPos2. That second pace is fixed and positive, so targetPos2 has to lie towards greater x.
// arrived1 stays set during the walk, or leaving targetPos1 would turn the cat back.
void MusicBoxInside::Walk() {
    const float x = Hub().Player->Position().x;
    float& pace = Hub().Player->moveProc->horizontalInputSpeed;
    if (!arrived1) {
        right = x < targetPos1->Position().x ? 1.0f : -1.0f;
        pace = right;
        arrived1 = std::abs(x - targetPos1->Position().x) <= 0.3f;
        if (!arrived1) return;
    }
    arrived2 = std::abs(x - targetPos2->Position().x) < 1;
    terrain2->SetActive(!arrived2);
    pace = arrived2 ? 0 : 0.6f;
    if (arrived2) LieDown();
}

void MusicBoxInside::LieDown() {
    moving = false;
    listening = true;
    _isLaydown = true;
    ChangeTimeline(timeline2, timeline3);
    ps4->Emit(600);
    // Kept so that GetUp can stop it halfway.
    listeningDelay = Run(OnListening_LazyProcess());
}

// Input comes back after both waits, 3.2 seconds with the defaults. The buttons change only where
// there are touch controls.
Sequence MusicBoxInside::OnListening_LazyProcess() {
    co_await Seconds(waitToRecline);
    aniCat->CrossFade("LookAround", 0.6f);
    co_await Seconds(forceToListen);
    ReleaseCat();
    const auto controls = Hub().input->TouchInput();
    if (!controls) co_return;
    controls->HideJumpButton();
    controls->HideChangeWorldButton();
    controls->HideXButton();
    controls->ShowSkipButton();
    // Subscribed once, or each new listening would add a handler and one tap would run Skip
    // several times.
    if (!std::exchange(hearsSkip, true)) controls->onSkip.Listen(*this, [this] { Skip(); });
}

// The handler stays subscribed after the cat is up, so a skip that comes at any other time ends
// here.
void MusicBoxInside::Skip() {
    if (!listening) return;
    GetUp();
    OnEnter();
    aniCat->SetTrigger("getUp");
}

void MusicBoxInside::OnLeave() {
    DistanceTrigger::OnLeave();
    if (listening) {
        // No OnEnter follows as it does in Skip, since the cat is now out of range.
        GetUp();
        aniCat->Play("idle");
    } else if (std::exchange(moving, false)) {
        // Nothing steers it out of range, so it would never arrive.
        terrain2->SetActive(false);
        ReleaseCat();
        StopPlaying();
    }
}

// Stopping listeningDelay keeps its later steps from changing the pose or the buttons of a cat
// that is already up. It may not have given the input back yet, so ReleaseCat is called here too;
// if it has, the second call does nothing.
void MusicBoxInside::GetUp() {
    listening = false;
    listeningDelay.Stop();
    ReleaseCat();
    if (const auto controls = Hub().input->TouchInput()) {
        controls->ShowJumpButton();
        controls->ShowChangeWorldButton();
        controls->HideSkipButton();
    }
    StopPlaying();
    ChangeTimeline(timeline4, timeline1);
}

void MusicBoxInside::ReleaseCat() {
    // A dead cat gets its input back from the respawn.
    if (std::exchange(holdsInput, false) && !Hub().playerIsDead) Hub().input->inputAvailable = true;
}

// The pending change is stopped first. If the cat gets up while timeline2 still plays, the old
// sequence would otherwise start timeline3 on top of timeline4.
void MusicBoxInside::ChangeTimeline(Ref<Timeline> passage, Ref<Timeline> loop) {
    timelineChange.Stop();
    for (const Ref<Timeline>& timeline : {timeline1, timeline2, timeline3, timeline4}) {
        timeline->Stop();
    }
    timelineChange = Run(PlayThenLoop(passage, loop));
}

// The way up takes about fifty steps and the way down about twenty-five. A turn halfway goes on
// from the present level, and past either end the materials are left alone.
void MusicBoxInside::OnStep() {
    if (_isLaydown ? _timeflow >= 1 : _timeflow <= 0) return;
    ApplyLights();
    _timeflow += _isLaydown ? 0.02f : -0.04f;
}

// Each property runs from 0 to its own full value: at a _timeflow of 0.5, _DarkMult is 0.75 and
// _AlphaUpBound 0.175.
void MusicBoxInside::ApplyLights() {
    const auto light = [this](Ref<Renderer> lit, std::string_view property, float full) {
        MatFloatPramLerper(lit->OwnMaterial(), property, 0, full, _timeflow);
    };
    light(magicStone, "_Alpha", 1);
    light(dreamLight, "_Alpha", 1);
    light(BGDarkGradient, "_DarkMult", 1.5f);
    light(sideDarkBar, "_DarkClamp", 1);
    for (const Ref<Renderer>& halo : {halo01, halo02, halo03, halo04, halo05}) {
        light(halo, "_AlphaUpBound", 0.35f);
    }
}

void MusicBoxOutside::Describe(Schema<MusicBoxOutside>& schema) {
    schema.Extends<DistanceTrigger>();
    schema.Field("musicboxIn", &MusicBoxOutside::musicboxIn).Required();
}

// The inside box is called directly, so the cat starts its walk there without a second prompt to
// answer.
void MusicBoxOutside::OnDialogue() {
    Hub().ChangeWorldScript->SwitchWorld();
    musicboxIn->OnDialogue();
}

void MusicBox::Describe(Schema<MusicBox>& schema) {
    schema.Field("starrySky", &MusicBox::starrySky).Required();
    schema.Field("musicBoxParticle", &MusicBox::musicBoxParticle).Required();
    schema.Field("movingStarSpeedNormal", &MusicBox::movingStarSpeedNormal);
    schema.Field("movingStarSpeedFast", &MusicBox::movingStarSpeedFast);
    schema.Field("matTransferSpeed", &MusicBox::matTransferSpeed);
}

void MusicBox::startStarBlingBling(const MaterialRef& mat, std::string_view matProperty,
                                   float fxTimeBegin, float fxTimeEnd, float timeflow) {
    MusicBoxInside::MatFloatPramLerper(mat, matProperty, fxTimeBegin, fxTimeEnd, timeflow);
}

void MusicBox::OnStart() {
    _starrySkyMat = starrySky->OwnMaterial();
}

// _time is not set back, so a later entry does not run the speed-up from the start again.
void MusicBox::OnCatEnter(PlayerControl&) {
    if (!musicBoxParticle->IsPlaying()) musicBoxParticle->Play();
    isMovingStarFast = true;
}

// The step is per frame and not scaled by time, so at the default 0.1 the change takes about ten
// frames at any frame rate. The speed begins at -0.03 and is 2.735 at a _time of 0.5, so its sign
// flips early on.
void MusicBox::OnTick() {
    if (!isMovingStarFast) return;
    startStarBlingBling(_starrySkyMat, "_StarrySpeed", movingStarSpeedNormal, movingStarSpeedFast,
                        _time);
    _time += matTransferSpeed;
    if (_time > 1) isMovingStarFast = false;
}

}  // namespace talvoro
