/*
 * Blends bloom and tone settings as a target moves between zones laid out along x or switches
 * between outside and inside. A manager checks at intervals which zone the target has reached and
 * which world is present, and on a change tells the current zone to start its tweens. The zones
 * act on the level camera's effects unless given their own, so the look of the last zone stays
 * until another replaces it.
 */
#include "cat/camera/camera_looks.h"

#include "cat/camera/camera_controller.h"
#include "engine/motion/tween.h"
#include "engine/render/bloom.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

using Zone = ChangeCameraEffectParameter;

void ChangeCameraEffectParameter::Describe(Schema<Zone>& schema) {
    schema.Field("bloom", &Zone::bloom);
    schema.Field("tone", &Zone::tone);
    schema.Field("useBloom", &Zone::useBloom);
    schema.Field("useToneCurve", &Zone::useToneCurve);
    schema.Field("threshold", &Zone::threshold);
    schema.Field("intensity", &Zone::intensity);
    schema.Field("blurSize", &Zone::blurSize);
    schema.Field("blurIterations", &Zone::blurIterations);
    schema.Field("remapCurve", &Zone::remapCurve);
    schema.Field("changeTime", &Zone::changeTime);
    schema.Field("insideIsDifferent", &Zone::insideIsDifferent);
    schema.Field("threshold_in", &Zone::threshold_in);
    schema.Field("intensity_in", &Zone::intensity_in);
    schema.Field("blurSize_in", &Zone::blurSize_in);
    schema.Field("blurIterations_in", &Zone::blurIterations_in);
    schema.Field("remapCurve_in", &Zone::remapCurve_in);
}

void ChangeCameraEffectParameter::OnStart() {
    const Ref<CameraController> camera = GameManager::Instance()._cameraController;
    // Effects set in the scene are kept; the camera's are only a fallback. Without a camera they
    // may stay empty, and the tweens below are then skipped.
    if (camera && !bloom) bloom = camera->Get<Bloom>();
    if (camera && !tone) tone = camera->Get<ToneMapping>();
}

void ChangeCameraEffectParameter::ChangeEffect_Out() {
    TweenBloom(threshold, intensity, blurSize, blurIterations);
    TweenTone(remapCurve);
}

void ChangeCameraEffectParameter::ChangeEffect_In() {
    // A zone with one look for both worlds changes nothing here, so going inside keeps the look
    // already showing.
    if (!insideIsDifferent) return;
    TweenBloom(threshold_in, intensity_in, blurSize_in, blurIterations_in);
    TweenTone(remapCurve_in);
}

void ChangeCameraEffectParameter::TweenBloom(float toThreshold, float toIntensity, float toSize,
                                             int toIterations) const {
    // With bloom switched off for this zone, the settings left by the previous zone remain.
    if (!bloom || !useBloom) return;
    TweenField(*bloom, bloom->threshold, toThreshold, changeTime);
    TweenField(*bloom, bloom->intensity, toIntensity, changeTime);
    TweenField(*bloom, bloom->blurSize, toSize, changeTime);
    TweenField(*bloom, bloom->blurIterations, toIterations, changeTime);
}

void ChangeCameraEffectParameter::TweenTone(const ToneCurve& to) const {
    if (!tone || !useToneCurve) return;
    // The list holds pointers to members of one type, so the same tween call serves the three
    // parts of the curve.
    for (const auto part : {&ToneCurve::first, &ToneCurve::second, &ToneCurve::slopes}) {
        TweenField(*tone, tone->remapCurve.*part, to.*part, changeTime);
    }
}

void ChangeCameraEffectManager::Describe(Schema<ChangeCameraEffectManager>& schema) {
    schema.Field("isActive", &ChangeCameraEffectManager::isActive);
    schema.Field("existItems", &ChangeCameraEffectManager::existItems);
    schema.Field("targetTrans", &ChangeCameraEffectManager::targetTrans);
    schema.Field("updateFrameDuration", &ChangeCameraEffectManager::updateFrameDuration);
}

void ChangeCameraEffectManager::OnStart() {
    // A list filled in the scene is used in its given order, which must already be increasing in
    // x, because CheckZone stops at the first zone to the right.
    if (existItems.empty()) {
        existItems = FindAll<Zone>();
        std::ranges::stable_sort(existItems, {}, [](Ref<Zone> zone) { return zone->Position().x; });
    }
    for (std::size_t i = 0; i < existItems.size(); ++i) {
        if (existItems[i]) existItems[i]->index = static_cast<int>(i);
    }
    if (!targetTrans) isActive = false;
}

void ChangeCameraEffectManager::OnTick() {
    // The counter moves only while the manager is active and has a target. A duration of 3 skips
    // three frames and checks on the fourth.
    if (!isActive || !targetTrans || ++updateFrame <= updateFrameDuration) return;
    updateFrame = 0;
    // Comes first because CheckZone reads the world it stores.
    CheckWorld();
    CheckZone();
}

Ref<Zone> ChangeCameraEffectManager::Current() const {
    // A negative index means the target is still left of the first zone.
    return curIndex >= 0 ? existItems[curIndex] : nullptr;
}

void ChangeCameraEffectManager::CheckWorld() {
    isOutside = GameManager::Instance().IsOutside;
    // Stores the new world and compares it with the old in one step, so a switch is noted even
    // when there is no current zone to react to it.
    if (std::exchange(lastWorld, isOutside) == isOutside || !Current()) return;
    isOutside ? Current()->ChangeEffect_Out() : Current()->ChangeEffect_In();
}

void ChangeCameraEffectManager::CheckZone() {
    const auto next = std::ranges::find_if(existItems, [&](Ref<Zone> zone) {
        return zone && zone->Position().x > targetTrans->Position().x;
    });
    // The zone before the first one to the right. With zones at 0, 50 and 100, a target at 60
    // gives 1, one at 150 gives 2, and one at -5 gives -1, which leaves the look as it is.
    const int found = static_cast<int>(next - existItems.begin()) - 1;
    if (std::exchange(curIndex, found) == found || !Current()) return;
    // Inside a zone with a single look, the outside settings must be applied: ChangeEffect_In
    // would return without effect and leave the previous zone's look in place.
    const bool inside = !isOutside && Current()->insideIsDifferent;
    inside ? Current()->ChangeEffect_In() : Current()->ChangeEffect_Out();
}

}  // namespace talvoro
