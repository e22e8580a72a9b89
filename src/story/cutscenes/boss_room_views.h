#pragma once

#include "engine/scene/component.h"
#include "story/cutscenes/stagecraft.h"

namespace talvoro {

class BossCamPreview;
class BossRoomCutSceneControl;
class PlayerControl;

// A trigger volume that stops the cat, in either world, for a look into the Keeper's room. While a
// view runs, nothing starts it again.
class BossRoomView : public Component {
public:
    Ref<Object> BossRoom;
    Ref<BossRoomCutSceneControl> brControl;
    Ref<BlackFadeInOut> black;        // dims the level
    Ref<Object> cameraFinalPosition;  // as it lies in the outside world
    Ref<Object> spiritsParent;        // likewise
    Ref<BossCamPreview> bossCam;
    Ref<CameraController> bossCamCon;

    static void Describe(Schema<BossRoomView>& schema);
    void OnStart() override;

protected:
    virtual Sequence ShowBossRoom() = 0;

    void Begin();
    void BeginOnEntry();
    void TakeTheStage(float glideTime);
    Sequence Peek();
    void PutPeekAway();

    Ref<Object> _camera;
    Ref<PlayerControl> cat;

private:
    Spirits spirits;
    Task showing;
};

// Ends a level: it never gives control back, and sends the cat on to the right, to the exit.
class CutScene2_ShowBossRoom : public BossRoomView {
public:
    static void Describe(Schema<CutScene2_ShowBossRoom>& schema);

    void StartShowCutScene2() { Begin(); }
    void OnBodyEnter(Collider& other) override;

private:
    Sequence ShowBossRoom() override;
};

// Gives control and the level's music back, and removes its object.
class CutScene3_ShowBossRoom : public BossRoomView {
public:
    bool isActive = true;

    static void Describe(Schema<CutScene3_ShowBossRoom>& schema);

    void StartShowCutScene3() { Begin(); }
    void OnBodyEnter(Collider& other) override;

private:
    Sequence ShowBossRoom() override;
};

// Lets an event start a view by its number.
class AfterCollectionCutSceneControl : public Component {
public:
    Ref<CutScene2_ShowBossRoom> cutScene2;
    Ref<CutScene3_ShowBossRoom> cutScene3;

    static void Describe(Schema<AfterCollectionCutSceneControl>& schema);

    void ShowCutScene(int index);
};

}  // namespace talvoro
