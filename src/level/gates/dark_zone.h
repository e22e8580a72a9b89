#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class DoorCloseAndOpen;

// Starts the doors of a dark zone when the cat first comes in. The zone darkens as they close and
// lightens as they open.
class DoorAndLightTrigger : public Component {
public:
    Ref<Object> mask;  // the darkness of each world
    Ref<Object> maskIn;
    std::vector<Ref<DoorCloseAndOpen>> doors;
    float fadeTime = 2;  // replaced by the time that the first door takes
    bool changeLight = false;
    bool changeDark = false;
    bool available = true;  // the cat is in the zone

    static void Describe(Schema<DoorAndLightTrigger>& schema);

    void DoorOpen();
    void DoorClose();

    void OnStart() override;
    void OnTick() override;
    void OnBodyEnter(Collider& body) override;

private:
    bool firstTime = true;
};

// The edge of a dark zone.
class TurnDark : public Component {
public:
    Ref<Object> blackScr;
    Ref<Object> blackScrIn;
    Ref<DoorAndLightTrigger> lightTrigger;
    bool verticalJudgement = false;  // the dark lies below; else the cat's facing decides
    bool turnDarkRight = false;

    static void Describe(Schema<TurnDark>& schema);

    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    void Lighten();
    void Darken();
    Sequence SetAvailable(bool available);
};

}  // namespace talvoro
