// What the items of the debug menu do.
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "cat/camera/camera_controller.h"
#include "cat/camera/camera_limit.h"
#include "cat/camera/camera_move.h"
#include "cat/controller/cat.h"
#include "engine/core/words.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/save/global_config.h"
#include "menus/debug/debug_menu_manager.h"
#include "menus/debug/overlays.h"

namespace talvoro {
namespace {

// Needs a player in the level: the reference is followed without a check.
PlayerControl& Cat() {
    return *GameManager::Instance().Player;
}

void ShowCatPart(std::string_view name, bool shown) {
    if (const Ref<Object> part = Cat().Owner().Descendant(name)) part->SetActive(shown);
}

// The finite number in the field, from `lowest` up. Anything else is answered in the field.
std::optional<float> ReadNumber(TextField& input, float lowest) {
    const std::string_view text = Trimmed(input.text);
    const char* last = text.data() + text.size();
    float number = 0;
    // from_chars stops at the first character that it can't use, so "12abc" parses as 12 but
    // leaves end short of last and is refused. Empty text gives an error. "inf" and "nan" do
    // parse, which is why isfinite is asked as well.
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc{} && end == last && std::isfinite(number) && number >= lowest) {
        input.Activate();
        return number;
    }
    Log(fmt::format("\"{}\" is not a usable number.", input.text));
    input.text = "请输入数字";
    return std::nullopt;
}

}  // namespace

void DebugMenuManager::EnableFPS(bool on) {
    DevFct->enableFPS = on;
}

void DebugMenuManager::EnableScreenDef(bool on) {
    DevFct->enableDef = on;
}

void DebugMenuManager::EnableCatLocation(bool on) {
    DevFct->enableLoc = on;
}

void DebugMenuManager::DisplayCat(bool on) {
    ShowCatPart("model", on);
}

// Works by switching off the cat's "collider" part, hence the inverted flag: immortal on means
// part off.
void DebugMenuManager::Immortal(bool on) {
    ShowCatPart("collider", !on);
}

void DebugMenuManager::SetDoubleJump(bool on) {
    Cat().jumpProc->multijump = on;
}

// On raises the speed to 30 and the limit to 1000. Off puts the speed at 18 and takes the limit
// from the point of the camera's present area. If there is no limit object, or areaIndex lies
// outside its points, the limit stays as it was.
void DebugMenuManager::SetCamFree(bool on) {
    const Ref<CameraMove> move = GameManager::Instance()._cameraController->Get<CameraMove>();
    if (!move) return;
    move->originMoveSpeedX = on ? 30 : 18;
    const Ref<CameraLimit> limit = move->camLimitOutside;
    if (on) {
        move->cameraLimitX = 1000;
    } else if (limit && move->areaIndex >= 0 && move->areaIndex < std::ssize(limit->points)) {
        move->cameraLimitX = limit->points[move->areaIndex]->CamLimitX;
    }
}

// The bound is the most negative float, so negative speeds are accepted too; min() would be the
// smallest positive one.
void DebugMenuManager::SetPlayerSpeed(Ref<TextField> input) {
    if (const auto speed = ReadNumber(*input, std::numeric_limits<float>::lowest())) {
        Cat().moveProc->moveSpeed = *speed;
    }
}

// A scale of 0 is accepted and a negative one refused; after a refusal the clock keeps its scale.
void DebugMenuManager::SetTimeScale(Ref<TextField> input) {
    if (const auto scale = ReadNumber(*input, 0)) Clock::SetScale(*scale);
}

// Goes to the current checkpoint, which is also the one last picked in the level panel unless the
// game has set another since. Without one the cat stays put.
void DebugMenuManager::ResetPosition() {
    if (const Ref<CheckPoint> point = GameManager::Instance().CurCheckPoint) {
        Cat().SetPosition(point->Position());
    }
}

void DebugMenuManager::KillSelf() {
    GameManager::Instance().KillPlayer();
}

void DebugMenuManager::OpenAllSavePoint() {
    GlobalConfig::SetOpenAllLevel(true);
}

void DebugMenuManager::CloseAllSavePoint() {
    GlobalConfig::SetOpenAllLevel(false);
}

void DebugMenuManager::ReloadScene() {
    LoadScene(ActiveScene().Name());
}

}  // namespace talvoro
