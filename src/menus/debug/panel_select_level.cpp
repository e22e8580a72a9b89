/*
 * Moves the cat, the camera and the current checkpoint to the checkpoint whose button is selected.
 * Buttons and checkpoints are matched by index, and buttons are made only if the list came without
 * them. A tick compares the selection with the one last handled, so that one choice teleports
 * once. After opening, the panel first waits for a click or an arrow key, because the manager
 * selects an item by itself when it shows a page.
 */
#include "menus/debug/panel_select_level.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/device/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "menus/debug/debug_menu_manager.h"
#include "menus/debug/panel_instance.h"

namespace talvoro {
namespace {

// Added to a checkpoint's position while the game is not outside, so the same checkpoint serves
// both places, 500 units apart in height.
constexpr Vec3 kToInside{0, -500, 0};
constexpr Vec3 kCameraOffset{0, 3, -30};
constexpr float kDoubleJumpX = 750;  // the shrine that gives it

// The grid of buttons.
constexpr int kColumns = 12;
constexpr Vec2 kFirstButton{-860, 330};
constexpr Vec2 kButtonStep{112, -84};

}  // namespace

void PanelSelectLevel::Describe(Schema<PanelSelectLevel>& schema) {
    schema.Field("debug", &PanelSelectLevel::debug).Required();
    schema.Field("pointButton", &PanelSelectLevel::pointButton);
    schema.Field("btnList", &PanelSelectLevel::btnList);
    schema.Action("RemoveStartPoint", &PanelSelectLevel::RemoveStartPoint);
}

// The panel is first active long after the hub has found the checkpoints.
void PanelSelectLevel::OnCreate() {
    const GameManager& game = GameManager::Instance();
    mainCam = game._cameraController;
    checkPoints = game.checkPointControl->checkPoints();
    if (btnList.empty() && pointButton) CreateButtons();
}

void PanelSelectLevel::CreateButtons() {
    for (int i = 0; i < std::ssize(checkPoints); ++i) {
        const Ref<Object> button = pointButton.Make({Owner()});
        // Fills row by row: button 13 is in column 1 of row 1, at x -860 + 112 = -748 and y 330 -
        // 84 = 246.
        const Vec2 cell(i % kColumns, i / kColumns);
        button->SetLocalPosition(Vec3(kFirstButton + cell * kButtonStep, 0));
        button->name = button->Get<ButtonInfo>()->text = std::to_string(i);
        btnList.push_back(button->Get<Button>());
    }
}

void PanelSelectLevel::OnEnable() {
    openedIn = Clock::Frame();
    // Forgetting the last choice lets the same button teleport again after the panel is reopened.
    lastSelect = {};
}

// A list of buttons that came with the scene may differ in length from the checkpoints; the
// smaller count keeps an index valid in both.
int PanelSelectLevel::Count() const {
    return static_cast<int>(std::min(btnList.size(), checkPoints.size()));
}

void PanelSelectLevel::OnTick() {
    // The press that opened the panel is not meant for it.
    if (btnList.empty() || Clock::Frame() == openedIn) return;
    if (firstTimePress) {
        TakeFirstPress();
    } else {
        FollowSelection();
    }
    if (Input::Pressed(Key::Return)) debug->Dismiss();
}

void PanelSelectLevel::TakeFirstPress() {
    if (Input::MousePressed()) {
        firstTimePress = false;
        return FollowSelection();
    }
    const bool left = Input::Pressed(Key::Left);
    if (!left && !Input::Pressed(Key::Right)) return;
    firstTimePress = false;
    Log("firsttime");

    // With no checkpoint ahead, the cat stays where it is.
    lastSelect = Selector::Selection();
    const float catX = GameManager::Instance().Player->Position().x;
    // Relies on checkpoints ordered by rising x. With them at 10, 50 and 90 and the cat at 60, the
    // loop stops at index 2: right goes to 90, left to 50. Left from the first checkpoint stays at
    // index 0.
    for (int i = 0; i < Count(); ++i) {
        if (checkPoints[i]->Position().x >= catX) return Teleport(left ? std::max(i - 1, 0) : i);
    }
}

void PanelSelectLevel::FollowSelection() {
    const Ref<Object> selected = Selector::Selection();
    if (selected == lastSelect) return;
    for (int i = 0; i < Count(); ++i) {
        if (selected == Ref(btnList[i]->Owner())) return Teleport(i);
    }
}

void PanelSelectLevel::Teleport(int index) {
    // Set along with the selection, so that FollowSelection sees nothing new on the next tick and
    // doesn't teleport again.
    lastSelect = btnList[index]->Owner();
    debug->Select(lastSelect);

    GameManager& game = GameManager::Instance();
    const Vec3 place = checkPoints[index]->Position() + (game.IsOutside ? Vec3{} : kToInside);
    game.Player->SetPosition(place);
    mainCam->SetPosition(place + kCameraOffset);
    game.CurCheckPoint = checkPoints[index];
    // Places beyond the shrine grant the double jump; going back to an earlier checkpoint doesn't
    // take it away here.
    if (place.x > kDoubleJumpX) game.Player->jumpProc->multijump = true;
}

}  // namespace talvoro
