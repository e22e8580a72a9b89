/*
 * Runs two countdowns in turn, one from the cat's touch to hiding and one from hiding to coming
 * back. Both kinds of touch only raise a flag; AutoUpdate does the counting and SetHidden switches
 * state.
 */
#include "level/platforms/once_platform.h"

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void OncePlatform::Describe(Schema<OncePlatform>& schema) {
    schema.Field("HiddenTime", &OncePlatform::HiddenTime);
    schema.Field("AppearTime", &OncePlatform::AppearTime);
    schema.Field("CanHidden", &OncePlatform::CanHidden);
}

void OncePlatform::OnStart() {
    ManagedBehaviour::OnStart();
    CanHidden = false;
    _animator = Get<Animator>();
}

void OncePlatform::OnContactBegin(const Contact& contact) {
    OnBodyEnter(contact.other);
}

void OncePlatform::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) _hiddenCountDownStart = true;
}

// A touch made while CanHidden is false is kept, and its countdown begins once the flag is set.
// Further touches do not restart a countdown that is already running.
void OncePlatform::AutoUpdate() {
    if (!CanHidden) return;
    if (_hiddenCountDownStart) {
        _hiddenTime += Clock::Delta();
        if (_hiddenTime >= HiddenTime) SetHidden(true);
    }
    if (_appearCountDownStart) {
        _appearTime += Clock::Delta();
        if (_appearTime >= AppearTime) SetHidden(false);
    }
}

// Clears both timers and arms only the countdown that leads out of the new state.
void OncePlatform::SetHidden(bool hidden) {
    _hiddenTime = 0;
    _appearTime = 0;
    _hiddenCountDownStart = false;
    _appearCountDownStart = hidden;
    for (const Ref<Collider>& collider : Owner().GetAll<Collider>()) collider->SetEnabled(!hidden);
    if (_animator) _animator->SetBool("isHidden", hidden);
}

}  // namespace talvoro
