#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Makes the menu's cat fidget now and then, never the same way twice running.
class FirstMenuCatActionControl : public Component {
public:
    int idleActionNum = 2;
    float idleTime = 20;
    float idleTimeCount = 0;
    int idleActionIndex = 0;
    int lastIdleActionIndex = 0;

    static void Describe(Schema<FirstMenuCatActionControl>& schema);

    void OnTick() override;
};

}  // namespace talvoro
