#pragma once

#include "engine/scene/component.h"
#include "story/cutscenes/stagecraft.h"

namespace talvoro {

class BossCamPreview;
class BossRoomCutSceneControl;
class GameGuide;
class PlayerControl;
class Timeline;

// The opening of a new game: three shots of fleeing spirits, the first look into the Keeper's room,
// then the tutorial. On any other start of the level it clears itself away.
class CutScene1_catShowUp : public Component {
public:
    Ref<Object> bossRoom;
    Ref<Object> cameraCatShowPoint;
    Ref<BlackFadeInOut> black;
    Ref<BossRoomCutSceneControl> brControl;
    bool catShow = false;  // the camera is on its way back to the cat
    Ref<Object> spiritsParent1;
    Ref<Object> spiritsParent2;
    Ref<Object> spiritsParent3;
    Ref<Object> spiriteFirstCameraPos;
    Ref<Timeline> lava_timeLine;
    Ref<Object> spiriteScenedCameraPos;
    Ref<GameGuide> gameGuide;
    Ref<BossCamPreview> bossCam;
    Ref<CameraController> bossCamCon;

    static void Describe(Schema<CutScene1_catShowUp>& schema);

    void ShowRemindFinish();

    void OnStart() override;
    void OnTick() override;

private:
    Sequence ShowSpiriteRun();
    Sequence ShowBossRoom();
    Sequence ShowRemindIcon();

    Ref<CameraController> cameraCon;
    Ref<Object> _camera;
    Ref<PlayerControl> cat;
};

}  // namespace talvoro
