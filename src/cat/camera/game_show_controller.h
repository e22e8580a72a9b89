#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class CameraController;

// One tour of the camera, played once. The caller starts show time; the tour's end ends it.
class GameShowController : public Component {
public:
    std::vector<Ref<Object>> posList;  // left empty: the objects below its child "points"
    std::vector<float> times;          // of the move to each point
    float zValue = 0;
    float zTime = 0;
    std::vector<float> delayTimes;  // of the hold at each point
    bool isShow = false;

    static void Describe(Schema<GameShowController>& schema);

    void show();
    void showMoveBy();  // keeps the camera's depth
    void cameraOffSetZByTime();

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<CameraController> _camera;
    std::vector<Vec3> pos;
};

}  // namespace talvoro
