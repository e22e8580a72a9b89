/*
 * Holds what the menu screens share: backing out, opening and closing, locking items, and lists of
 * places with a picture and a figure. PlaceList refreshes itself through ChangeStatus after each
 * move and asks the derived class for the text by FigureFor. LeaveFor is its common way into a
 * level.
 */
#include "menus/main/menu_screen.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/game/scene_name.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_input_manager.h"
#include "menus/main/still.h"

namespace talvoro {

void MenuScreen::Execute(Operating op) {
    // Close is virtual, so each screen hides its own object.
    if (op == Operating::cancel || op == Operating::esc) return Close();
    BaseToggleGroup::Execute(op);
}

void MenuScreen::ExecuteInRow(Operating op) {
    switch (op) {
        case Operating::left:
            return Previous();
        case Operating::right:
            return Next();
        // Up and down are swallowed, or the base would receive them.
        case Operating::up:
        case Operating::down:
            return;
        default:
            return MenuScreen::Execute(op);
    }
}

void MenuScreen::CloseAndHide(Ref<Object> screen) {
    // The base is named explicitly: derived Close methods call this one, and a plain Close() would
    // recurse without end.
    BaseToggleGroup::Close();
    if (screen) screen->SetActive(false);
}

void MenuScreen::Open(Ref<Object> screen) {
    if (screen) screen->SetActive(true);
}

void MenuScreen::Offer(int index, bool unlocked) {
    list[index]->interactable = unlocked;
    // The background child is optional, but the index must be valid.
    if (const Ref<Object> face = list[index]->Owner().Child("Background"))
        face->SetActive(unlocked);
}

void PlaceList::Describe(Schema<PlaceList>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("bgs", &PlaceList::bgs);
    schema.Field("bg", &PlaceList::bg).Required();
    schema.Field("number", &PlaceList::number).Required();
    schema.Field("emptyNotice", &PlaceList::emptyNotice);
    schema.Action("ConfirmByMobile", &PlaceList::ConfirmByMobile);
}

void PlaceList::ChangeStatus() {
    const bool empty = std::ranges::none_of(list, [](auto item) { return item->interactable; });
    if (emptyNotice) emptyNotice->SetActive(empty);

    const int index = SelectedIndex();
    if (index < 0 || bgs.empty()) return;
    // With 3 pictures and index 4 the old picture stays, while the figure is still updated.
    if (index < std::ssize(bgs)) bg->Show(bgs[index]);
    number->text = FigureFor(index);
}

void PlaceList::Previous() {
    MenuScreen::Previous();
    ChangeStatus();
}

void PlaceList::Next() {
    MenuScreen::Next();
    ChangeStatus();
}

void PlaceList::LeaveFor(const std::string& scene, int saveID) {
    StorageLoadAndSave::SetNextSaveID(scene, saveID);
    // Counting starts here only from the main menu; elsewhere the recorder is left as it is.
    if (ActiveScene().Name() == SceneName::MainMenu) {
        GameTimeRecorder::Instance().StartCountingTime();
    }
    UIInputManager::Instance().ClearUI();
    LoadScene(SceneName::Loading);
}

}  // namespace talvoro
