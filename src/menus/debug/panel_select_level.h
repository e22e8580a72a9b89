#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

class Button;
class CameraController;
class CheckPoint;
class DebugMenuManager;

// The debug panel of checkpoints: moving the selection takes the cat along, and Return closes the
// menu. The first press of left or right counts from where the cat is.
class PanelSelectLevel : public Component {
public:
    Ref<DebugMenuManager> debug;
    Template pointButton;              // makes the buttons, if the scene lists none
    std::vector<Ref<Button>> btnList;  // in the order of the checkpoints

    std::vector<Ref<CheckPoint>> checkPoints;
    Ref<CameraController> mainCam;
    Ref<Object> lastSelect;
    bool firstTimePress = true;

    static void Describe(Schema<PanelSelectLevel>& schema);

    void RemoveStartPoint() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;

private:
    void CreateButtons();
    int Count() const;
    void TakeFirstPress();
    void FollowSelection();
    void Teleport(int index);

    std::int64_t openedIn = 0;  // a frame
};

}  // namespace talvoro
