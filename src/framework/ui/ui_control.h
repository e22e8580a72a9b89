#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/ui/action.h"

namespace talvoro {

class Selector;

// The bottom of a level's panel stack, on the hub's object: it opens the pause menu, and shows
// the focus-loss panel.
class UIControl : public Component, public IAction {
public:
    Ref<Object> UI;
    Ref<Object> UI_Mobile;  // the pause menu
    Ref<Selector> _system;
    Template controlErrorPrefab;
    Ref<Object> controlError;
    bool isActive = false;
    bool canCallMenu = false;

    static void Describe(Schema<UIControl>& schema);

    void Execute(Operating op) override;
    bool IsObjActive() const override { return Owner().IsActive(); }
    void Close() override {}  // it stays at the bottom

    void OpenUI();
    void CloseUI();
    void ResumeGame();
    void setCanCallMuen(bool can) { canCallMenu = can; }
    bool GetIsActive() const { return isActive; }

    // A console lost its controller. Desktops and handhelds, all that we run on, ignore that.
    void ControlError() {}

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
};

}  // namespace talvoro
