#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class CameraLimit;
class PlayerControl;

// The level's camera: it follows the cat within the limits of the present world, or else is driven
// by a scripted move. The follow is in camera_controller.cpp; the moves, the shake and the
// overlays, which also work without Init, are in camera_moves.cpp.
class CameraController : public Component {
public:
    // After the boards that carry the cat, before the parallax layers.
    static constexpr int kOrder = 100;

    bool FollowsPlayer = false;
    bool CanChangeZ = false;
    bool alwaysOffset = false;  // keep the whole offset even while looking down
    Vec3 targetPos{};
    Vec3 movePos{};
    Vec3 CameraOffset{};
    Vec3 currentOffset{};
    float initZ = 0;                        // the rest depth
    float LookAheadTriggerVertical = 2.5f;  // half the dead band while the cat is in the air
    float OriginalVerticalSize = 0;
    float verticalSize = 0;
    float SmoothSpeed = 1.5f;
    float maxSmoothSpeed = 10;
    float smoothTimeHorizontal = 3;
    float smoothTimeVertical = 2;
    float SmoothZSpeed = 3;
    bool LookVelocity = false;  // looking down after a falling cat
    Vec3 cameraNewPos{};        // the point followed, before the offset
    Ref<CameraLimit> outLimit;
    Ref<CameraLimit> inLimit;
    bool limitAvailable = true;

    Ref<Object> BlackBarUp;
    Ref<Object> BlackBarDown;
    Ref<Object> whiteEffect;
    bool isShake = false;
    bool alwaysShake = false;
    bool _moveByTime = false;  // a door move is under way

    static void Describe(Schema<CameraController>& schema);

    // Following.
    void Init();
    void resetCamera();  // aims the follow afresh, without moving the camera or starting the follow
    void WhenPlayerDead();
    void WhenPlayerRespawn();
    void setOffset(Vec3 offset, float triggerVertical, bool always);
    void SetNewPos(Vec3 pos) { cameraNewPos.y += pos.y; }
    float GetSpeed() const { return SmoothSpeed; }
    void SetSpeed(float speed);
    void SetTargetTrans(Ref<Object> target) { _target = target; }

    // Shaking. The z of `power` is also the roll, in degrees.
    void Shake(Vec3 power, float decay, float time, float lerpSpeed, float frequency, bool always);
    Sequence ShakeAction(float distance, Vec3 dir, float time);  // raises the shake's rest pose
    void StopShake();

    // Scripted moves. A tour ends show time when it is over.
    void moveCameraByTime(Vec3 endPos, float time);
    void cameraOffSetZByTime(float dis, float time);
    void show(std::vector<Vec3> pos, std::vector<float> time, std::vector<float> delays);
    void showBy(std::vector<Vec3> pos, std::vector<float> time, std::vector<float> delays);

    // Overlays.
    void BlackBarFadeIn();
    void BlackBarFadeOut();
    void WhiteFadeIn();
    void WhiteFadeOut();

    void OnLateTick() override;

private:
    void FollowHorizontally();
    void FollowVertically();
    void LookDown(float catY);
    void RelaxVertically();
    void Move();
    Vec3 Limited(Vec3 position);

    void StepDolly();
    void StepDoorMove();
    void StepShake();
    void EndShake();
    void StartTour(std::vector<Vec3> pos, std::vector<float> time, std::vector<float> delays,
                   bool relative);
    Sequence Tour(bool relative);
    Sequence Visit(std::size_t point, bool relative);

    Ref<Object> _target;
    Ref<PlayerControl> _player;
    Vec3 lastTargetPos{};
    float targetSpeed = 0;
    float _smoothTimeVertical = 0;
    float _SmoothSpeedX = 0;
    float _SmoothSpeedY = 0;
    float _VeloctiyXAdd = 0;
    float _VeloctiyXDeceleration = 0;
    float _VeloctiyYAdd = 0;
    float _VeloctiyYDeceleration = 0;
    float _VelocityOffSet = 0;
    float _VelocitySmoothTime = 0;

    std::vector<Vec3> posList;
    std::vector<float> timeList;
    std::vector<float> delayTimes;
    std::size_t showNum = 0;
    Task tour;

    float zTime = 0;
    float moveSpeed = 0;

    Vec3 shakeDir{};
    Vec3 shakePower{};
    float shakeDecay = 0;
    float shakeTime = 0;
    float shakeLerpSpeed = 0;
    float shakeFrequency = 0;
    float _Frequency = 0;
    float originalRotation = 0;
    Vec3 originalPosition{};

    float _timeDelta = 0.025f;
    float _time = 0;
    float _moveTime = 0;
    Vec3 _moveEndPos{};
};

}  // namespace talvoro
