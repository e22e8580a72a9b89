// Pictures a level along its length, in both worlds, without playing it. See docs/playtest.md.

#include <fmt/core.h>

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/device/parse_number.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "playthrough.h"

namespace talvoro {
namespace {

constexpr char kUsage[] =
    "usage: survey SCENE X0 X1 STEP Y|auto DIR [ZOOM] [--size 960x540] [--difficulty easy|normal]";

constexpr float kLongestOpening = 120;  // seconds
constexpr float kFadeTime = 4;
constexpr float kSettleTime = 1.5f;  // for the streamer, and for what follows the camera softly
constexpr float kViewAboveCheckpoint = 2.5f;

float Number(const std::string& word) {
    const auto number = ParseNumber<float>(word);
    if (!number) throw UsageError(kUsage);
    return *number;
}

void StepUntil(Playthrough& play, float atLeast, bool (*done)()) {
    for (int frame = 0; frame < play.FramesIn(kLongestOpening); ++frame) {
        if (frame >= play.FramesIn(atLeast) && done()) return;
        play.Step();
    }
}

// The height of the line through the checkpoints.
float HeightAt(float x) {
    std::optional<Vec3> left;
    std::optional<Vec3> right;
    for (const Ref<CheckPoint>& point : FindAll<CheckPoint>()) {
        const Vec3 at = point->respawnPoint ? point->respawnPoint->Position() : point->Position();
        auto& side = at.x <= x ? left : right;
        if (!side || std::abs(at.x - x) < std::abs(side->x - x)) side = at;
    }
    if (!left || !right) return left.value_or(right.value_or(Vec3{})).y;
    return Lerp(left->y, right->y, Progress(x - left->x, right->x - left->x));
}

void ClearTheStage(GameManager& hub, float zoom) {
    hub.playerIsDead = true;  // so that nothing can kill it
    hub.input->inputAvailable = false;
    hub.Player->Owner().SetActive(false);
    hub._cameraController->SetEnabled(false);
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        canvas->SetEnabled(false);
    }
    float& angle = Camera::Main()->fieldOfView;
    angle = 2 * Degrees(std::atan(zoom * std::tan(Radians(angle / 2))));
}

// The cat comes along unseen, because the streamer and the level's moving parts go by its place.
void Look(GameManager& hub, Vec2 at, bool outside) {
    if (hub.IsOutside != outside) hub.ChangeWorldScript->SwitchWorld();
    if (!outside) at.y -= hub.ChangeWorldScript->GetChangeDistance();
    hub.Player->SetPosition({at, hub.Player->Position().z});
    hub._cameraController->SetPosition({at, hub._cameraController->Position().z});
}

int Survey(const PlaytestOptions& options) {
    const auto& words = options.operands;
    if (words.size() != 6 && words.size() != 7) throw UsageError(kUsage);
    const float from = Number(words[1]);
    const float to = Number(words[2]);
    const float step = Number(words[3]);
    const bool followsCheckpoints = words[4] == "auto";
    const float height = followsCheckpoints ? kViewAboveCheckpoint : Number(words[4]);
    const float zoom = words.size() == 7 ? Number(words[6]) : 1;
    if (step <= 0 || zoom <= 0) throw UsageError(kUsage);

    Playthrough play(options);
    play.BeginIn(words[0], 0);
    const Ref<GameManager> hub = GameManager::Existing();
    if (!hub || !hub->Player || !hub->ChangeWorldScript) throw PlayFailure("that is no level");
    StepUntil(play, kFadeTime, [] { return GameManager::Instance().input->inputAvailable; });
    ClearTheStage(*hub, zoom);

    for (const bool outside : {true, false}) {
        for (int stop = 0; from + stop * step <= to; ++stop) {
            const float x = from + stop * step;
            Look(*hub, {x, height + (followsCheckpoints ? HeightAt(x) : 0)}, outside);
            StepUntil(play, kSettleTime, [] {
                return !DynamicLoading::IsLoadingEnabled() || DynamicLoading::IsLoadingDone();
            });
            play.Shoot(fmt::format("{}/{:03}_x{:.0f}_{}.png", words[5], stop, x,
                                   outside ? "outside" : "inside"));
        }
    }
    return 0;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::Survey);
}
