#pragma once

#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Renderer;

// Slides its renderer's picture along while the cat is near.
class UVAnimation : public ManagedBehaviour {
public:
    bool pauseTimer = false;  // holds in a pause
    Vec2 uvDefaultTiling{1};
    Vec2 uvDefaultOffset{};
    Vec2 uvOffsetSpeed{};  // pictures a second
    Color matDefaultColor;

    static void Describe(Schema<UVAnimation>& schema);
    void OnCreate() override;
    void OnStart() override;
    void AutoUpdate() override;

private:
    Ref<Renderer> _renderer;
    Vec2 m_offset{};
};

// Shows the cells of a sheet in turn, row by row from the bottom; or slides it by a step a frame.
class UVAnimCtrl : public Component {
public:
    bool loop = true;
    float scrollSpeed = 5;  // cells a second
    float countX = 4;
    float countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    bool isOffset = false;  // slide by (ox, oy)
    float ox = 0;
    float oy = 0;

    static void Describe(Schema<UVAnimCtrl>& schema);
    void OnCreate() override;
    void OnTick() override;

    bool isEnable() const { return _isEnable; }
    void SetIsEnable(bool value);
    void UpdateFrame();

private:
    // Both give false once there is nothing more to show.
    bool Slide();
    bool Flip();

    float _frame = 0;  // seconds into the row
    float stepy = 0;
    bool _isEnable = true;
};

// Runs its renderer's picture downwards, in step with every other fall of that speed.
class Waterfall : public ManagedBehaviour {
public:
    float speed = 0;  // pictures a second

    static void Describe(Schema<Waterfall>& schema);
    void OnStart() override;
    void AutoUpdate() override;

private:
    Ref<Renderer> _renderer;
};

}  // namespace talvoro
