#pragma once

#include "engine/scene/component.h"
#include "story/cutscenes/stagecraft.h"

namespace talvoro {

class Timeline;

// One of the three scenes that play in the Keeper's room while a level looks in. It gets ready when
// its object is first switched on, and plays on ShowStart.
class BossRoomCutScene : public Component {
public:
    Ref<Object> spiritsParent;
    Ref<Object> shield;  // the light that the spirits hold round themselves
    Ref<Timeline> timeline;
    Ref<Animator> bossBro;

    static void Describe(Schema<BossRoomCutScene>& schema);

    void ShowStart();

protected:
    virtual Sequence MagmaComing() = 0;
    void Perform(const std::string& part);

    Spirits spirits;
};

// The Keeper shuts the spirits in.
class BossRoomCutScene1 : public BossRoomCutScene {
public:
    Ref<Object> backBG;

    static void Describe(Schema<BossRoomCutScene1>& schema);
    void OnStart() override;

private:
    Sequence MagmaComing() override;
};

// He stokes the fire.
class BossRoomCutScene2 : public BossRoomCutScene {
public:
    void OnStart() override;

private:
    Sequence MagmaComing() override;
};

// The fire sinks, and he rages.
class BossRoomCutScene3 : public BossRoomCutScene {
public:
    void OnStart() override;

private:
    Sequence MagmaComing() override;
};

// Keeps the room's scenes switched off until they are asked for.
class BossRoomCutSceneControl : public Component {
public:
    Ref<BossRoomCutScene1> cutScene1;
    Ref<BossRoomCutScene2> cutScene2;
    Ref<BossRoomCutScene3> cutScene3;

    static void Describe(Schema<BossRoomCutSceneControl>& schema);

    void SetCurCutScene(int index, bool flag);  // 1 to 3
    void OnStart() override;
};

}  // namespace talvoro
