#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class CameraController;

// Holds the camera at another offset while the cat is in its volume.
class CameraOffSetByTrigger : public Component {
public:
    Vec3 TargetOffset{};
    float triggerVertical = 0;  // the dead band; 0 leaves it
    bool alwaysOffset = false;

    static void Describe(Schema<CameraOffSetByTrigger>& schema);

    void Init();  // takes the camera's present offset as the one to go back to

    void OnCreate() override;
    void OnStart() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyStay(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    bool InForce() const;

    Ref<CameraController> _camera;
    Vec3 _originalOffset{};
    float _originalTriggerVertical = 0;
    bool originalFollow = false;
};

// A gate: on one side of it the camera has another offset.
class CameraOffsetChange : public Component {
public:
    Vec3 NewOffset{};
    float newTriggerVertical = 0;
    bool IsRight = true;  // the side of the new offset
    bool alwaysOffset = false;

    static void Describe(Schema<CameraOffsetChange>& schema);

    void Init();

    void OnCreate() override;
    void OnStart() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    void Apply(bool changed) const;

    Ref<CameraController> _camera;
    Vec3 _originalOffset{};
    float _originalTriggerVertical = 0;
    bool originalAlwaysOffset = false;
};

}  // namespace talvoro
