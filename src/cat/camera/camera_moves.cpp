/*
 * Carries out the camera's scripted movements: shakes, door moves, dollies in depth and tours over
 * a list of points, along with the fades of its overlays. StepShake, StepDoorMove and StepDolly
 * each advance one movement by a frame's time, while a tour runs as a sequence across frames. They
 * share FollowsPlayer: door moves, dollies and tours switch it off so that following doesn't
 * compete with them. A door move switches it on again when its time is up, a dolly doesn't, and a
 * tour ends by calling resetCamera.
 */
#include "cat/camera/camera_controller.h"
#include "cat/camera/smooth_damp.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

constexpr float kTourDepth = -40;
constexpr float kDoorSmoothTime = 0.1f;
constexpr float kFaintestShake = 0.05f;

// Does nothing when the overlay is empty or has no animator, so a level may leave overlays out.
void Trigger(Ref<Object> overlay, const std::string& trigger) {
    if (const Ref<Animator> animator = overlay ? overlay->Get<Animator>() : nullptr) {
        animator->SetTrigger(trigger);
    }
}

void FadeIn(Ref<Object> overlay) {
    if (overlay) overlay->SetActive(true);
    Trigger(overlay, "FadeIn");
}

}  // namespace

void CameraController::Shake(Vec3 power, float decay, float time, float lerpSpeed, float frequency,
                             bool always) {
    // The roll of a shake that is still running must not become the rest pose.
    if (!isShake) originalRotation = Owner().Angle();
    originalPosition = Position();
    shakePower = power;
    shakeDecay = decay;
    shakeTime = time;
    shakeLerpSpeed = lerpSpeed;
    // The seconds between two random directions, not a rate: 0.05 draws a new one after a little
    // over 0.05 seconds, and a larger value shakes more slowly.
    shakeFrequency = frequency;
    alwaysShake = always;
    isShake = true;
    _Frequency = 0;
}

// Shifts the rest position along y, not the camera itself. StepShake pulls the camera towards that
// position only while it isn't following the player. The direction is ignored, and a time of zero
// or less shifts it at once.
Sequence CameraController::ShakeAction(float distance, Vec3 /*dir*/, float time) {
    if (time <= 0) {
        originalPosition.y += distance;
        co_return;
    }
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += Clock::Delta();
        originalPosition.y += distance / time * Clock::Delta();
        co_await NextFrame();
    }
}

// Leaves the camera at the position and roll of the last step; EndShake is the one that also puts
// it back.
void CameraController::StopShake() {
    alwaysShake = false;
    shakeTime = 0;
    shakePower = {};
    isShake = false;
}

void CameraController::StepShake() {
    const float dt = Clock::Delta();
    _Frequency += dt;
    if (!alwaysShake) {
        shakeTime -= dt;
        // Dividing keeps the power from changing sign, however long the frame. With a decay of 2
        // and a frame of 0.1 seconds, a power of 1 becomes 1 / 1.2, about 0.83.
        shakePower /= 1 + shakeDecay * dt;
    }
    if (_Frequency > shakeFrequency) {
        _Frequency = 0;
        for (int axis = 0; axis < 3; ++axis)
            shakeDir[axis] = Dice().Range(-1.f, 1.f) * shakePower[axis];
        // The end is tested only when a new direction is due. EndShake clears shakeDir, so the
        // pull below adds no offset after it.
        if (!alwaysShake && (glm::length(shakePower) < kFaintestShake || shakeTime <= 0))
            EndShake();
    }

    // Clamped so that a long frame lands on the target instead of swinging past it.
    const float pull = Clamp01(shakeLerpSpeed * dt);
    const Vec3 base = FollowsPlayer ? Position() : originalPosition;
    const float roll = Owner().Angle();
    SetPosition(Lerp(Position(), base + shakeDir, pull));
    // The z part of the shake serves twice: as an offset in depth above and as an angle here.
    Owner().SetAngle(roll + AngleDelta(roll, originalRotation + shakeDir.z) * pull);
}

void CameraController::EndShake() {
    StopShake();
    shakeDir = {};
    Owner().SetAngle(originalRotation);
    if (!FollowsPlayer) SetPosition(originalPosition);
}

void CameraController::moveCameraByTime(Vec3 endPos, float time) {
    _moveEndPos = endPos;
    _moveTime = time;
    FollowsPlayer = false;
    _moveByTime = true;
}

void CameraController::StepDoorMove() {
    if (!_moveByTime) return;
    _time += Clock::Delta();
    // A frame makes at most one step, and the share is worked out for _timeDelta, not for the
    // frame's length.
    if (_time > _timeDelta) {
        _time = 0;
        // Every step starts from rest, so it closes the same share of the gap.
        float velocity = 0;
        const float share = SmoothDamp(0, 1, velocity, kDoorSmoothTime, _timeDelta);
        SetPosition(Lerp(Position(), Limited({Vec2(_moveEndPos), Position().z}), share));
    }
    _moveTime -= Clock::Delta();
    // Time alone ends the move, whether or not the camera has reached the end position.
    if (_moveTime <= 0) {
        FollowsPlayer = true;
        _moveByTime = false;
    }
}

void CameraController::cameraOffSetZByTime(float dis, float time) {
    // A distance of 6 over 2 seconds gives 3 units a second. Without time there is no speed, which
    // avoids a division by zero.
    moveSpeed = time > 0 ? dis / time : 0;
    zTime = time;
    FollowsPlayer = false;
}

void CameraController::StepDolly() {
    if (zTime <= 0) {
        moveSpeed = 0;
        return;
    }
    zTime = std::max(zTime - Clock::Delta(), 0.f);
    // While a tour has points it owns the position; the dolly's time runs down all the same.
    if (posList.empty()) Owner().Translate({0, 0, moveSpeed * Clock::Delta()});
}

void CameraController::show(std::vector<Vec3> pos, std::vector<float> time,
                            std::vector<float> delays) {
    StartTour(std::move(pos), std::move(time), std::move(delays), false);
}

void CameraController::showBy(std::vector<Vec3> pos, std::vector<float> time,
                              std::vector<float> delays) {
    StartTour(std::move(pos), std::move(time), std::move(delays), true);
}

void CameraController::StartTour(std::vector<Vec3> pos, std::vector<float> time,
                                 std::vector<float> delays, bool relative) {
    if (time.size() != pos.size() || delays.size() != pos.size()) {
        LogWarning("A camera tour needs a time and a hold for each of its points");
        // With no points the tour still runs, so it resets the camera and ends show time as usual.
        pos.clear();
    }
    // The old tour reads these lists by index between waits, so it must stop before they are
    // replaced.
    tour.Stop();
    FollowsPlayer = false;
    posList = std::move(pos);
    timeList = std::move(time);
    delayTimes = std::move(delays);
    tour = Run(Tour(relative));
}

Sequence CameraController::Tour(bool relative) {
    // The first point is visited twice, which lets the eye settle there.
    if (!posList.empty()) co_await Visit(0, relative);
    // Starts at 0 again for the second visit. Times of 1 and 2 with holds of 0.5 and 1 take 1.5 +
    // 1.5 + 3 = 6 seconds.
    for (showNum = 0; showNum < posList.size(); ++showNum) co_await Visit(showNum, relative);
    resetCamera();
    posList.clear();
    GameManager::Instance().ShowTimeEnd(true);
}

Sequence CameraController::Visit(std::size_t point, bool relative) {
    const Vec2 goal = posList[point];
    // The points are world positions in both modes. The relative move goes by the remaining gap,
    // from x 10 to x 14 by 4, and leaves the depth alone; the other one also goes to kTourDepth.
    const Tween move = relative ? MoveBy(Owner(), {goal - Vec2(Position()), 0}, timeList[point])
                                : MoveTo(Owner(), {goal, kTourDepth}, timeList[point]);
    move.Ease(Ease::OutSine);
    co_await Seconds(timeList[point] + delayTimes[point]);
}

void CameraController::BlackBarFadeIn() {
    FadeIn(BlackBarUp);
    FadeIn(BlackBarDown);
}

void CameraController::BlackBarFadeOut() {
    Trigger(BlackBarUp, "FadeOut");
    Trigger(BlackBarDown, "FadeOut");
}

void CameraController::WhiteFadeIn() {
    FadeIn(whiteEffect);
}

void CameraController::WhiteFadeOut() {
    Trigger(whiteEffect, "FadeOut");
}

}  // namespace talvoro
