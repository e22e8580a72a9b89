#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class PathTween;

// A board that follows a path, from the start of the level or when it is told to.
class MovingStepPath : public Component {
public:
    bool autoStartMove = true;
    bool isMoving = false;
    float delayStartTime = 0;
    Ref<PathTween> doPath;

    static void Describe(Schema<MovingStepPath>& schema);

    void Move();
    void StartMoving() { Run(DelayStart()); }
    void ChangeState() { isMoving = false; }
    void TweenOnComplete() { Move(); }  // bound to the path's end, it makes a loop

    void OnStart() override;

private:
    Sequence DelayStart();
};

// Starts a path board and its copy in the other world when the cat first comes by.
class MovingBoardRun : public Component {
public:
    Ref<MovingStepPath> _path;
    Ref<MovingStepPath> _other;
    bool actived = false;

    static void Describe(Schema<MovingBoardRun>& schema);
    void OnBodyEnter(Collider& body) override;
};

// A piece of bridge that slides by an offset when it is told to.
class MovingPlatform : public Component {
public:
    float offsetInX = 0;
    float offsetInY = 0;
    float time = 0;

    static void Describe(Schema<MovingPlatform>& schema);
    void PlatformMove();
};

// Jumps to a point, or back home, when a clip sets the flag.
class stepMove : public Component {
public:
    Ref<Object> Point;
    bool IsMoving = false;
    bool IsInit = false;

    static void Describe(Schema<stepMove>& schema);
    void OnStart() override { _originalPoint = Position(); }
    void OnTick() override;

private:
    Vec3 _originalPoint{};
};

}  // namespace talvoro
