#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace talvoro {

class PathTween;

// A door that, once started, closes and opens by itself for good.
class DoorCloseAndOpen : public Component {
public:
    float darkDur = 3;   // seconds closed
    float lightDur = 3;  // seconds open
    bool startClosing = false;
    bool startOpening = false;
    Ref<PathTween> doPath;  // forward closes the door
    Event DoorOpenInform;
    Event DoorCloseInform;

    static void Describe(Schema<DoorCloseAndOpen>& schema);

    // For the two ends of the path.
    void TweenOnComplete() { startOpening = true; }
    void RewindOnComplete() { Run(DoorClose(), "DoorClose"); }

    void OnTick() override;

private:
    Sequence DoorOpen();
    Sequence DoorClose();
};

}  // namespace talvoro
