/*
 * Swings the beam until it passes Angel, then turns it round and holds it for DelayTime before the
 * next swing.
 */
#include "level/hazards/laser_move.h"

#include "engine/scene/schema.h"

namespace talvoro {

void LaserMove::Describe(Schema<LaserMove>& schema) {
    schema.Field("Angel", &LaserMove::Angel);
    schema.Field("Speed", &LaserMove::Speed);
    schema.Field("DelayTime", &LaserMove::DelayTime);
}

void LaserMove::OnStart() {
    _OriginalRotationX = Owner().LocalAngles().x;
}

void LaserMove::OnTick() {
    if (_isRotating) Sweep();
    if (_isRotating) return;
    _time += Clock::Delta();
    _isRotating = _time > DelayTime;
}

void LaserMove::Sweep() {
    // With Angel 30, a swept of 30.5 is cut to 30, and the reversed Speed moves it back inside on
    // this same tick, before the pause.
    if (std::abs(swept) > Angel) {
        swept = Sign(swept) * Angel;
        Speed = -Speed;
        _isRotating = false;
        _time = 0;
    }
    swept += Speed * Clock::Delta();

    Vec3 angles = Owner().UnwrappedAngles();
    angles.x = _OriginalRotationX + swept;
    Owner().SetLocalAngles(angles);
}

}  // namespace talvoro
