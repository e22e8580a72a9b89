/*
 * Moves, turns, scales and fades an object around the rest pose taken in OnStart. Each value is
 * worked out from the clock and the rest pose, not from the last frame, so steps left out while
 * unseen cause no drift.
 */
#include "engine/motion/sway.h"

#include "engine/motion/tint.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Sway::Describe(Schema<Sway>& schema) {
    schema.Field("period", &Sway::period);
    schema.Field("phase", &Sway::phase);
    schema.Field("angle", &Sway::angle);
    schema.Field("bob", &Sway::bob);
    schema.Field("pulse", &Sway::pulse);
    schema.Field("flicker", &Sway::flicker);
    schema.Field("spin", &Sway::spin);
    schema.Field("realTime", &Sway::realTime);
}

void Sway::OnStart() {
    position_ = Owner().LocalPosition();
    angles_ = Owner().UnwrappedAngles();
    scale_ = Owner().LocalScale();
    // Without a phase, objects in different places usually fall out of step: one at (1, 1) is 0.6
    // of a period ahead.
    offset_ = phase.value_or(Position().x * 0.37f + Position().y * 0.23f);
    if (flicker != 0) {
        alpha_ = BindAlpha(Owner());
        restAlpha_ = alpha_.Get().x;
    }
    sighting_.Watch(Owner());
    started_ = true;
    Wake(*this);
}

Pace Sway::Advance(float /*seconds*/) {
    if (!started_ || period <= 0) return Pace::Idle;
    if (sighting_.GetPace() == Pace::Unseen) {
        return sighting_.IsOnlyOn(Owner()) ? Pace::Idle : Pace::Unseen;
    }
    const double now = realTime ? Clock::RealNow() : Clock::Now();
    // The whole turns are dropped while still in double precision, since a float would grow coarse
    // as the clock runs on.
    const float turn = 2 * kPi * static_cast<float>(std::fmod(now / period + offset_, 1));
    const float wave = std::sin(turn);
    if (angle != 0 || spin != 0) {
        const float spun = static_cast<float>(std::fmod(now * spin, 360));
        Owner().SetLocalAngles(angles_ + Vec3(0, 0, angle * wave + spun));
    }
    // Cosine across and sine upwards make the object circle its rest position, in an ellipse if
    // the two sizes differ.
    if (bob != Vec2{})
        Owner().SetLocalPosition(position_ + Vec3(bob * Vec2(std::cos(turn), wave), 0));
    if (pulse != Vec2{}) Owner().SetLocalScale(scale_ * Vec3(1.0f + pulse * wave, 1));
    // With flicker 0.4 alpha runs from its full rest value at wave 1 down to 0.6 of it at wave -1.
    if (alpha_) alpha_.Set(Vec4(restAlpha_ * (1 - flicker * (1 - wave) / 2)));
    return Pace::Busy;
}

}  // namespace talvoro
