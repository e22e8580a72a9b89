/*
 * Shows another world inside the current picture by letting a second camera draw into a texture
 * that a dissolve material uses as its back texture. MakeTarget picks the texture's size from the
 * screen's aspect and attaches it to that camera. BossCamPreview opens or closes its peek a little
 * each tick, as startPreview says, moving the dissolve, the circle and the saturation.
 * SwitchTexture makes one texture for the world switch and shares it with the switch's preview.
 */
#include "cat/camera/previews.h"

#include "cat/camera/aspect_adapters.h"
#include "cat/camera/camera_controller.h"
#include "cat/camera/material_effects.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

struct TextureSizes {
    double below;  // the aspect that the row reaches up to
    PixelSize worldSwitch;
    PixelSize peek;
};

// The rows must stay in increasing order of aspect for the binary search. The infinite last row
// ensures that a finite aspect finds one.
constexpr TextureSizes kTextureSizes[] = {
    {1.59, {400, 300}, {600, 450}},     {1.7, {432, 270}, {648, 405}},
    {1.83, {480, 270}, {720, 405}},     {1.95, {510, 270}, {765, 405}},
    {2.08, {540, 270}, {810, 405}},     {2.14, {570, 270}, {855, 405}},
    {kInfinity, {585, 270}, {858, 396}}};

constexpr float kClosedAmount = -0.5f;
constexpr float kClosedCircle = 11;

// Makes a texture that suits the screen and has the camera on `viewer` draw into it.
std::shared_ptr<RenderTexture> MakeTarget(Ref<Object> viewer, PixelSize TextureSizes::*column) {
    const double aspect = MainAspect();
    // Finds the first row whose limit is above the aspect: 16:9, about 1.78, falls in the 1.83 row
    // and gives 480 by 270 or 720 by 405. An aspect equal to a limit takes the next row.
    const auto row = std::ranges::upper_bound(kTextureSizes, aspect, {}, &TextureSizes::below);
    const PixelSize size = row->*column;
    auto texture = std::make_shared<RenderTexture>(size.width, size.height);
    // Without a viewer or a camera the texture is still returned, so callers can always bind it.
    if (const Ref<Camera> camera = viewer ? viewer->Get<Camera>() : nullptr)
        camera->target = texture;
    return texture;
}

template <class Effect>
void Switch(Ref<Object> camera, bool on) {
    if (const Ref<Effect> effect = camera ? camera->Get<Effect>() : nullptr) effect->SetEnabled(on);
}

}  // namespace

void Preview::Describe(Schema<Preview>& schema) {
    schema.Field("otherWorldTex", &Preview::otherWorldTex);
    schema.Field("inPreview", &Preview::inPreview);
    schema.Field("dissolve", &Preview::dissolve).Required();
    schema.Field("destructionSpeed", &Preview::destructionSpeed);
    schema.Field("dAmount", &Preview::dAmount);
    schema.Field("edge", &Preview::edge);
    schema.Field("circleEffect", &Preview::circleEffect);
    schema.Field("zoomSpeed", &Preview::zoomSpeed);
    schema.Field("saturStopAmount", &Preview::saturStopAmount);
    schema.Field("saturSpeed", &Preview::saturSpeed);
    schema.Action("SetCameraAndMask", &Preview::SetCameraAndMask);
    schema.Action("PreviewBack", &Preview::PreviewBack);
}

void Preview::OnStart() {
    if (const Ref<CameraController> camera = GameManager::Instance()._cameraController) {
        _Maincamera = camera->Owner();
    }
}

void Preview::SetCameraAndMask(bool value) {
    if (otherWorldTex) otherWorldTex->SetActive(value);
}

// Takes 1 to open and -1 to close. The circle's scale is added to tick by tick, not derived from
// dAmount, which is why Close sets it outright at the end.
void Preview::Advance(float direction) {
    const float step = direction * Clock::Delta();
    dAmount += step * destructionSpeed;
    dissolve->SetFloat("_DissAmount", dAmount);
    if (circleEffect) {
        circleEffect->SetLocalScale(circleEffect->LocalScale() +
                                    Vec3(1, 1, 0) * (step * zoomSpeed));
    }
}

void SwitchPreview::OnStart() {
    Preview::OnStart();
    changeWorld = Get<ChangeWorld>();
}

void BossCamPreview::Describe(Schema<BossCamPreview>& schema) {
    schema.Extends<Preview>();
    schema.Field("saturAmount", &BossCamPreview::saturAmount);
    schema.Field("startPreview", &BossCamPreview::startPreview);
}

void BossCamPreview::OnStart() {
    Preview::OnStart();
    tex = MakeTarget(otherWorldTex, &TextureSizes::peek);
    dissolve->SetTexture("_BackTex", tex);
}

void BossCamPreview::OnTick() {
    // The flag may change halfway: both directions continue from the present amounts, so the peek
    // turns round without a jump.
    startPreview ? Open() : Close();
}

void BossCamPreview::Open() {
    // The camera draws through the material of the peek that opens, so a level's peeks may share
    // one, and a level without a peek never builds its shader.
    dissolve->SetTexture("_BackTex", tex);
    // Tells Close that there is something to shut down, even if the peek has barely opened.
    showing = true;
    SetCameraAndMask(true);
    Switch<OnCamRendererPreview>(_Maincamera, false);
    if (const Ref<OnCamBossRoom> effect =
            _Maincamera ? _Maincamera->Get<OnCamBossRoom>() : nullptr) {
        effect->curMaterial = dissolve;
        effect->SetEnabled(true);
    }
    // The colour fades down to saturStopAmount and then holds, independently of the dissolve,
    // which stops at edge.
    if (saturAmount > saturStopAmount) {
        saturAmount -= Clock::Delta() * saturSpeed;
        dissolve->SetFloat("_SaturationAmount", saturAmount);
    }
    if (circleEffect) circleEffect->SetActive(true);
    if (dAmount < edge) Advance(1);
}

void BossCamPreview::Close() {
    if (saturAmount < 1) {
        saturAmount += Clock::Delta() * saturSpeed;
        // Snaps the last stretch so that the value settles at exactly 1 and this branch ends: 0.94
        // plus a step of 0.02 gives 0.96, which becomes 1.
        if (saturAmount > 0.95f) saturAmount = 1;
        dissolve->SetFloat("_SaturationAmount", saturAmount);
    }
    // The effect and the other camera stay on until the dissolve has run all the way back; only
    // then does the shutdown below happen, once for each opening.
    if (dAmount > kClosedAmount) return Advance(-1);
    inPreview = false;
    // An idle peek must not shut another one that is open.
    if (!std::exchange(showing, false)) return;

    Switch<OnCamBossRoom>(_Maincamera, false);
    SetCameraAndMask(false);
    if (circleEffect) {
        // Undoes the rounding and uneven frames that the added steps leave behind, so the next
        // opening starts from the same size.
        circleEffect->SetLocalScale({kClosedCircle, kClosedCircle, circleEffect->LocalScale().z});
        circleEffect->SetActive(false);
    }
}

void SwitchTexture::OnStart() {
    const GameManager& hub = GameManager::Instance();
    const Ref<ChangeWorld> changeWorld = hub.Get<ChangeWorld>();
    const Ref<SwitchPreview> preview = hub.Get<SwitchPreview>();
    if (!changeWorld) return;
    tex = MakeTarget(changeWorld->otherWorldTex, &TextureSizes::worldSwitch);
    // The world being left shows a frame late, so that drawing it doesn't hold up the frame.
    tex->lags = true;
    // Both materials show the same other world, so one texture and one drawing of it serve them.
    // The preview is optional.
    for (const MaterialRef& material :
         {changeWorld->dissolve, preview ? preview->dissolve : nullptr}) {
        if (material) material->SetTexture("_BackTex", tex);
    }
}

}  // namespace talvoro
