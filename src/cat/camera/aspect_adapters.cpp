/*
 * Fits cameras and scenery to the screen's shape once, when the component is created, so a later
 * change of aspect is not followed here. Both components compare an aspect of width over height
 * with kVeryWide, and MainAspect supplies it unless a camera is told to judge by itself.
 */
#include "cat/camera/aspect_adapters.h"

#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr float kVeryWide = 1.9f;

}  // namespace

float MainAspect() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Aspect() : Display::Resolution().Aspect();
}

void CameraFOVSwitcher::Describe(Schema<CameraFOVSwitcher>& schema) {
    schema.Field("camMain", &CameraFOVSwitcher::camMain).Required();
    schema.Field("judgeSelfCam", &CameraFOVSwitcher::judgeSelfCam);
}

void CameraFOVSwitcher::OnCreate() {
    // 16:9 is about 1.78 and keeps the ordinary view; 18:9 is 2 and gets the narrower one.
    const bool wide = (judgeSelfCam ? camMain->Aspect() : MainAspect()) > kVeryWide;
    if (camMain->orthographic && !judgeSelfCam) {
        camMain->orthographicSize = wide ? 4.32f : 5.32f;
    } else {
        camMain->fieldOfView = wide ? 50 : 60;
    }
}

void TerrainSwitcher::Describe(Schema<TerrainSwitcher>& schema) {
    schema.Field("terrain_16_9", &TerrainSwitcher::terrain_16_9);
    schema.Field("terrain_18_9", &TerrainSwitcher::terrain_18_9);
    schema.Field("terrain_4_3", &TerrainSwitcher::terrain_4_3);
    schema.Field("terrain_4_3_3", &TerrainSwitcher::terrain_4_3_3);
}

void TerrainSwitcher::OnCreate() {
    // Rows must run from widest to narrowest, since the first one exceeded wins: 1.78 takes
    // terrain_16_9, 1.5 takes terrain_4_3_3 and 1.33 falls to terrain_4_3. The final 0 matches any
    // positive aspect, so the search finds a row.
    const std::pair<float, Ref<Object>> widerThan[] = {
        {kVeryWide, terrain_18_9}, {1.7f, terrain_16_9}, {1.4f, terrain_4_3_3}, {0, terrain_4_3}};
    const float aspect = MainAspect();
    const Ref<Object> chosen = std::ranges::find_if(widerThan, [&](const auto& row) {
                                   return aspect > row.first;
                               })->second;
    for (const auto& [least, variant] : widerThan) {
        if (variant) variant->SetActive(variant == chosen);
    }
}

}  // namespace talvoro
