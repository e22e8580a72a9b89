#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

// The notice that holds the game and its music while the player is away.
class XboxControlError : public BaseToggleGroup {
public:
    Ref<Object> canvasObj;   // hidden on closing
    bool gamePause = false;  // this panel paused the game
    Ref<Object> mobile;
    Ref<Object> pc;

    static void Describe(Schema<XboxControlError>& schema);

    void Execute(Operating op) override;
    void Close() override;
    bool IsAlwaysListening() const override { return true; }

    void OnEnable() override;
};

}  // namespace talvoro
