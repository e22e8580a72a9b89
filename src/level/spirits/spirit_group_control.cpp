/*
 * Starts a set of spirits together when the cat enters, and can make them watch it until it
 * leaves. The set is gathered once in OnStart. Unless onlyOneTime is set, AutoUpdate lets the zone
 * be touched again.
 */
#include "level/spirits/spirit_group_control.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"
#include "level/spirits/spirit_normal.h"

namespace talvoro {

void SpiritGroupControl::Describe(Schema<SpiritGroupControl>& schema) {
    schema.Field("onlyOneTime", &SpiritGroupControl::onlyOneTime);
    schema.Field("touchAgainInterval", &SpiritGroupControl::touchAgainInterval);
    schema.Field("actionUseSecond", &SpiritGroupControl::actionUseSecond);
    schema.Field("needLookAt", &SpiritGroupControl::needLookAt);
}

void SpiritGroupControl::OnStart() {
    ManagedBehaviour::OnStart();
    spirits = Owner().GetAllInChildren<SpiritNormal>();
    // The count starts full, so the first touch is re-armed at the next update; later ones wait
    // for the whole interval.
    timeCount = touchAgainInterval;
}

void SpiritGroupControl::OnBodyEnter(Collider& body) {
    if (touched || !body.HasTag(TagName::Player)) return;
    for (const Ref<SpiritNormal>& spirit : spirits) {
        if (!spirit) continue;
        if (actionUseSecond) {
            spirit->ShowStartByTrigger();
        } else {
            spirit->ShowStart();
        }
        if (needLookAt) {
            spirit->lookingAt = true;
            // Drops any turn still in progress, which would otherwise pull the model against the
            // look at the cat.
            spirit->isRotating = false;
            spirit->lookingAtTarget = body.Owner();
        }
        // Set inside the loop, so a zone with no spirits left never counts as touched.
        touched = true;
    }
}

void SpiritGroupControl::OnBodyLeave(Collider& body) {
    if (!needLookAt || !body.HasTag(TagName::Player)) return;
    for (const Ref<SpiritNormal>& spirit : spirits) {
        if (!spirit) continue;
        spirit->lookingAt = false;
        spirit->lookingAtTarget = nullptr;
    }
}

void SpiritGroupControl::AutoUpdate() {
    if (onlyOneTime || !touched) return;
    timeCount += Clock::Delta();
    if (timeCount < touchAgainInterval) return;
    touched = false;
    timeCount = 0;
}

}  // namespace talvoro
