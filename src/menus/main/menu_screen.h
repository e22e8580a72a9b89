#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

// What the screens of the main and pause menus share: up and down move, cancel and esc close.
class MenuScreen : public BaseToggleGroup {
public:
    void Execute(Operating op) override;

protected:
    // The same commands for items that lie in a row.
    void ExecuteInRow(Operating op);
    void CloseAndHide(Ref<Object> screen);
    static void Open(Ref<Object> screen);

    // Unlocks or locks an item, whose child "Background" covers its padlock.
    void Offer(int index, bool unlocked);
    int ItemCount() const { return static_cast<int>(list.size()); }
};

class Still;
class UiText;

// A row of places to go, with a picture and a figure for the selected one. Touching an item only
// selects it; `ConfirmByMobile` goes there.
class PlaceList : public MenuScreen {
public:
    std::vector<std::string> bgs;  // the name of a still for each item
    Ref<Still> bg;
    Ref<UiText> number;
    Ref<Object> emptyNotice;  // veils the picture while every place is locked

    static void Describe(Schema<PlaceList>& schema);

    void Execute(Operating op) override { ExecuteInRow(op); }
    void Confirm() override {}
    void ConfirmByMobile() { MenuScreen::Confirm(); }
    void ChangeStatus() override;
    void Previous() override;
    void Next() override;

protected:
    virtual std::string FigureFor(int index) = 0;
    static void LeaveFor(const std::string& scene, int saveID);
};

}  // namespace talvoro
