/*
 * Runs a countdown over a group of objects and hides them when it reaches zero. OnCreate looks up
 * the scene's time, and GameStart either starts the clock at once or first plays a camera tour
 * that starts it at the end. OnTick then leads to one of two ends: CrossOff finishes for good once
 * no object is left, while RunOut keeps the list so that PlayerRespawn can bring the group back.
 * The hub's events pause and resume the clock through isActive, whereas isOver is not cleared
 * again.
 */
#include "level/collectibles/time_limit_control.h"

#include <fmt/format.h>

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_text.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

constexpr float kTimerFadeTime = 2;

std::string Digits(float seconds) {
    // At least five characters with two decimals: 7.5 becomes "07.50", and 123.456 becomes
    // "123.46".
    return fmt::format("{:05.2f}", seconds);
}

bool IsLive(const Ref<Object>& object) {
    return object && object->IsActive();
}

}  // namespace

void TimeLimitData::Describe(Schema<TimeLimitData>& schema) {
    schema.Field("sceneName", &TimeLimitData::sceneName).Required();
    schema.Field("maxTime", &TimeLimitData::maxTime).Required();
}

void TimeLimitConfig::Describe(Schema<TimeLimitConfig>& schema) {
    schema.Field("data", &TimeLimitConfig::data);
}

void TimeLimitControl::Describe(Schema<TimeLimitControl>& schema) {
    schema.Field("objs", &TimeLimitControl::objs);
    schema.Field("config", &TimeLimitControl::config).Required();
    schema.Field("timeTxt", &TimeLimitControl::timeTxt).Required();
    schema.Field("textNormalColor", &TimeLimitControl::textNormalColor);
    schema.Field("blackScreen", &TimeLimitControl::blackScreen);
    schema.Field("needShowHiddenObj", &TimeLimitControl::needShowHiddenObj);
    schema.Field("showInfo", &TimeLimitControl::showInfo);
    schema.Field("textColor", &TimeLimitControl::textColor);
    schema.Field("fontSize", &TimeLimitControl::fontSize);
    schema.Action("Begin", &TimeLimitControl::Begin);
}

void TimeLimitControl::OnCreate() {
    _animator = Get<Animator>();
    const auto entry =
        std::ranges::find(config->data, ActiveScene().Name(), &TimeLimitData::sceneName);
    if (entry != config->data.end()) {
        maxTime = entry->maxTime;
        // The tour brings the timer in: nothing of it shows before, its icon neither.
        if (needShowHiddenObj && !StorageLoadAndSave::isChallenge)
            timeTxt->Owner().SetActive(false);
        return;
    }
    // With no time for this scene the clock must never start, so isOver is set as well as the
    // component being switched off.
    isOver = true;
    showInfo = false;
    Retire();
}

void TimeLimitControl::OnEnable() {
    GameManager::Instance().AddGameManagerListener(this);
    GameManager::Instance().AddRoleListener(this);
}

void TimeLimitControl::OnStart() {
    isActive = false;
    currentTime = maxTime;
    timeTxt->text.clear();
    timeTxt->color = textNormalColor;
    mainCam = GameManager::Instance()._cameraController;
}

// This doesn't itself take the component off the hub's listener lists, which is why GameStart and
// PlayerRespawn test IsEnabled.
void TimeLimitControl::Retire() {
    Owner().SetActive(false);
    SetEnabled(false);
}

Ref<Object> TimeLimitControl::FirstLive() const {
    const auto first = std::ranges::find_if(objs, IsLive);
    return first != objs.end() ? *first : nullptr;
}

// The two settings are independent: ShowTimeEnd resumes the count with the animator at speed 0,
// while PlayerRespawn halts the count at speed 1.
void TimeLimitControl::SetCounting(bool counting, float animatorSpeed) {
    isActive = counting;
    if (_animator) _animator->speed = animatorSpeed;
}

void TimeLimitControl::GameStart() {
    if (isOver || !IsEnabled()) return;
    if (!FirstLive()) {
        // The tour plays once at most, and not in a challenge; later starts go straight to the
        // countdown.
        Retire();
    } else if (firstShow || !needShowHiddenObj || StorageLoadAndSave::isChallenge) {
        isActive = true;
    } else {
        firstShow = true;
        Run(ShowCountDown());
    }
    if (StorageLoadAndSave::isChallenge) timeTxt->Owner().SetActive(false);
}

// The waits add up to 5.2 seconds, in which isActive stays false and no time is lost. Both camera
// jumps come after a one-second fade to black, so the player doesn't see them.
Sequence TimeLimitControl::ShowCountDown() {
    const Ref<GameManager> hub = GameManager::Instance();
    const auto holdCat = [hub] {
        hub->input->inputAvailable = false;
        hub->Player->SetMove(0);
    };
    holdCat();
    co_await Seconds(0.2f);

    holdCat();  // the level's opening hands out the input at about the moment that the tour begins
    mainCam->FollowsPlayer = false;
    FadeTo(blackScreen, 1, 1);
    co_await Seconds(1);

    const float depth = mainCam->Position().z;
    // Looked up only now, since the object that was first at the start may have gone during the
    // waits.
    if (const Ref<Object> first = FirstLive())
        mainCam->SetPosition({Vec2(first->Position()), depth});
    FadeTo(blackScreen, 0, 1);
    co_await Seconds(1);

    timeTxt->Owner().SetActive(true);
    timeTxt->text = Digits(currentTime);
    co_await Seconds(2);

    // Lets OnOverlay fade its label along with the screen.
    fadeOut = true;
    FadeTo(blackScreen, 1, 1);
    co_await Seconds(1);

    mainCam->SetPosition(Vec3(Vec2(hub->Player->Position()), depth) + mainCam->CameraOffset);
    mainCam->resetCamera();
    mainCam->FollowsPlayer = true;
    FadeTo(blackScreen, 0, 1);
    fadeOut = false;
    isActive = true;
    hub->gameState = GameManager::GameState::Running;
    hub->input->inputAvailable = true;
}

void TimeLimitControl::OnTick() {
    if (isOver) return;
    if (_animator) _animator->SetFloat("time", currentTime);
    if (!isActive) return;
    currentTime = std::max(currentTime - Clock::Delta(), 0.0f);
    timeTxt->text = Digits(currentTime);
    currentTime > 0 ? CrossOff() : RunOut();
}

void TimeLimitControl::CrossOff() {
    // Empty references go too. What is erased here stays gone after a death, as PlayerRespawn
    // reactivates only what the list still holds.
    std::erase_if(objs, std::not_fn(IsLive));
    if (!objs.empty()) return;
    isOver = true;
    showInfo = false;
    if (_animator) _animator->speed = 0;
}

void TimeLimitControl::RunOut() {
    // The objects are hidden but not erased, and isActive goes off below, so CrossOff doesn't get
    // to drop them before a respawn.
    for (const Ref<Object>& object : objs) {
        if (object) object->SetActive(false);
    }
    if (_animator) _animator->SetEnabled(false);
    // A fade still under way would write the same colour, so it is ended before the new one
    // starts.
    fading.Stop();
    fading = Run(FadeTimer());
    isActive = false;
    showInfo = false;
}

Sequence TimeLimitControl::FadeTimer() {
    const Color from = timeTxt->color;
    for (float elapsed = 0; elapsed < kTimerFadeTime; elapsed += Clock::Delta()) {
        // The alpha falls in a straight line from its present value: after 0.5 of the 2 seconds a
        // quarter of it is gone.
        timeTxt->color = Lerp(from, from.WithAlpha(0), elapsed / kTimerFadeTime);
        co_await NextFrame();
    }
    timeTxt->Owner().SetActive(false);
}

void TimeLimitControl::ShowTimeEnd() {
    if (!isOver) SetCounting(true, 0);
}

void TimeLimitControl::OnGameSave() {
    lastSaveTime = currentTime;
    isSave = true;
}

void TimeLimitControl::PlayerRespawn() {
    if (isOver || !IsEnabled()) return;
    // The clock stands still after a respawn until an event such as GameStart sets it going.
    SetCounting(false, 1);
    if (!isSave) {
        currentTime = maxTime;
    } else if (lastSaveTime > 0) {
        // With 30 seconds in all, a save at 12.4 and a death at 5, the count goes on from 12.4;
        // without a save it goes back to 30.
        currentTime = lastSaveTime;
    }
    fading.Stop();  // or it would hide the timer again
    timeTxt->color = textNormalColor;
    if (objs.empty()) return;
    for (const Ref<Object>& object : objs) {
        if (object) object->SetActive(true);
    }
    timeTxt->Owner().SetActive(true);
    showInfo = true;
}

void TimeLimitControl::OnOverlay() {
    const Ref<Object> first = showInfo ? FirstLive() : nullptr;
    const Ref<Camera> camera = mainCam ? mainCam->Get<Camera>() : nullptr;
    if (!first || !camera) return;
    // Drawn once a frame, the label goes from opaque to clear in one second, the length of the
    // screen's fade. It is opaque again as soon as fadeOut is off.
    labelAlpha = fadeOut ? std::max(labelAlpha - Clock::Delta(), 0.0f) : 1;
    // OnStart clears the timer's text, so until the first count the label makes its own from
    // currentTime.
    const std::string text = timeTxt->text.empty() ? Digits(currentTime) : timeTxt->text;
    const GuiStyle style{
        .size = static_cast<float>(fontSize), .color = textColor.WithAlpha(labelAlpha), .font = {}};
    const Vec2 foot = camera->WorldToScreen(first->Position() + Vec3(0, 1, 0));
    const Vec2 size = Gui::Measure(text, style);
    // The camera measures height from the bottom and the label from the top. On a screen 1080
    // high, a foot at 700 and text 20 high give 1080 - 700 - 20 = 360, which puts the text's lower
    // edge right on the foot.
    Gui::Label({foot.x - size.x / 2, camera->PixelSize().y - foot.y - size.y}, text, style);
}

}  // namespace talvoro
