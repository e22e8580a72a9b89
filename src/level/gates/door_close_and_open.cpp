/*
 * Keeps a door closing and opening through the two ends of its path. The far end leads to a wait
 * of darkDur and a backward run, the near end to a wait of lightDur and a new request to close.
 */
#include "level/gates/door_close_and_open.h"

#include "engine/motion/path_tween.h"
#include "engine/scene/schema.h"

namespace talvoro {

void DoorCloseAndOpen::Describe(Schema<DoorCloseAndOpen>& schema) {
    schema.Field("darkDur", &DoorCloseAndOpen::darkDur);
    schema.Field("lightDur", &DoorCloseAndOpen::lightDur);
    schema.Field("startClosing", &DoorCloseAndOpen::startClosing);
    schema.Field("startOpening", &DoorCloseAndOpen::startOpening);
    schema.Field("doPath", &DoorCloseAndOpen::doPath);
    schema.Field("DoorOpenInform", &DoorCloseAndOpen::DoorOpenInform);
    schema.Field("DoorCloseInform", &DoorCloseAndOpen::DoorCloseInform);
    schema.Action("TweenOnComplete", &DoorCloseAndOpen::TweenOnComplete);
    schema.Action("RewindOnComplete", &DoorCloseAndOpen::RewindOnComplete);
}

void DoorCloseAndOpen::OnTick() {
    // The request is cleared as it is read, so one request plays the path once.
    if (std::exchange(startClosing, false) && doPath) doPath->PlayForward();
    if (std::exchange(startOpening, false)) Run(DoorOpen(), "DoorOpen");
}

Sequence DoorCloseAndOpen::DoorOpen() {
    co_await Seconds(darkDur);
    // Listeners hear of it before the path moves, so their fade starts with the door.
    DoorOpenInform.Fire();
    if (doPath) doPath->PlayBackwards();
}

Sequence DoorCloseAndOpen::DoorClose() {
    co_await Seconds(lightDur);
    startClosing = true;
    DoorCloseInform.Fire();
}

}  // namespace talvoro
