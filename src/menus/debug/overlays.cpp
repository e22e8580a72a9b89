#include "menus/debug/overlays.h"

#include <fmt/core.h>

#include "cat/controller/player_control.h"
#include "engine/device/display.h"
#include "engine/frame.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void DevFunction::Describe(Schema<DevFunction>& schema) {
    schema.Field("color", &DevFunction::color);
    schema.Field("fontSize", &DevFunction::fontSize);
    schema.Field("updateInterval", &DevFunction::updateInterval);
    schema.Field("enableFPS", &DevFunction::enableFPS);
    schema.Field("enableDef", &DevFunction::enableDef);
    schema.Field("enableLoc", &DevFunction::enableLoc);
}

void DevFunction::OnStart() {
    lastInterval = DrawnSoFar().seconds;
    lastCount = DrawnSoFar().count;
    style = {.size = static_cast<float>(fontSize), .color = color};
}

// The drawn frames against the time that they took, as the player sees them: a game frame stands
// for 1/60 s whatever the display does, and a stall for less than it lasted.
void DevFunction::OnTick() {
    const DrawnFrames drawn = DrawnSoFar();
    const double now = drawn.seconds;
    frames = static_cast<int>(drawn.count - lastCount);
    if (!ShowsFPS()) {
        // The time spent switched off would spoil the first reading.
        lastInterval = now;
        lastCount = drawn.count;
        return;
    }
    if (now <= lastInterval + updateInterval) return;
    fps = static_cast<float>(frames / (now - lastInterval));
    lastInterval = now;
    lastCount = drawn.count;
}

void DevFunction::OnOverlay() {
    if (ShowsFPS()) Write(20, fmt::format("FPS:{:.2f}", fps));
    if (enableDef) {
        const PixelSize screen = Display::Resolution();
        Write(40, fmt::format("分辨率:{} * {}", screen.width, screen.height));
    }
    if (enableLoc && GameManager::Instance().Player) {
        const Vec3 cat = GameManager::Instance().Player->Position();
        Write(60, fmt::format("猫坐标: x: {:.2f}, y: {:.2f}, z: {:.2f}", cat.x, cat.y, cat.z));
    }
}

void DevFunction::Write(float y, std::string_view text) const {
    Gui::Label({20, y}, text, style);
}

void FPSTest::Describe(Schema<FPSTest>& schema) {
    schema.Extends<DevFunction>();
}

}  // namespace talvoro
