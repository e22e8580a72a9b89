#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// A plain countdown in whole seconds, drawn at a fixed place. Nothing happens when it ends.
class BoxLevelTimer : public Component {
public:
    int allTimeCount = 60;
    bool timeCountAutoStart = false;  // without the delay
    float startDelay = 1;

    static void Describe(Schema<BoxLevelTimer>& schema);

    void OnStart() override;
    void OnTick() override;
    void OnOverlay() override;

private:
    Sequence StartCountDelay();

    bool startCount = false;
    float totalTime = 0;
    int allTimeCountCopy = 0;
    std::string timeText;
};

}  // namespace talvoro
