#pragma once

#include <vector>

#include "framework/game/persistent_singleton.h"
#include "framework/ui/action.h"

namespace talvoro {

// The stack of open panels. It outlives scenes, and sends the player's keys and pad buttons to the
// top panel as commands. Destroyed panels count as absent.
class UIInputManager : public PersistentSingleton<UIInputManager> {
public:
    static constexpr int kOrder = -60;

    std::vector<Ref<IAction>> actionStack;  // the top is last
    bool canInput = true;

    void pushAction(Ref<IAction> action);  // unless it is on the stack already
    void popAction();                      // the top one, whichever it is
    void RemoveAction(Ref<IAction> action);
    Ref<IAction> Peek();
    int GetInputStackCount();

    void Execute(Operating op);
    void ClosePeekUI();
    void CloseUI();  // closes every panel
    void ClearUI();  // forgets every panel, closing none

    void OnCreate() override;
    void OnTick() override;

private:
    void DropDestroyed();
    Ref<IAction> Listener();
    void SendConfirm();

    Ref<IAction> pressed_;  // the panel on which Confirm went down
};

}  // namespace talvoro
