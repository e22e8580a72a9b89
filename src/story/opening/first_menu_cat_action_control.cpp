/*
 * Adds up frame time until idleTime is reached, then draws a fidget number and hands it to the
 * animator beside it.
 */
#include "story/opening/first_menu_cat_action_control.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"

namespace talvoro {

void FirstMenuCatActionControl::Describe(Schema<FirstMenuCatActionControl>& schema) {
    schema.Field("idleActionNum", &FirstMenuCatActionControl::idleActionNum);
    schema.Field("idleTime", &FirstMenuCatActionControl::idleTime);
}

void FirstMenuCatActionControl::OnTick() {
    idleTimeCount += Clock::Delta();
    if (idleTimeCount < idleTime) return;
    idleTimeCount = 0;
    // The last index starts at 0, below the lowest draw, so the first draw is taken at once. With
    // a single action each draw would repeat the last, and without the idleActionNum check the
    // loop would not end.
    do {
        idleActionIndex = Dice().Range(1, idleActionNum + 1);
    } while (idleActionNum > 1 && idleActionIndex == lastIdleActionIndex);
    lastIdleActionIndex = idleActionIndex;

    if (const Ref<Animator> animator = Get<Animator>()) {
        animator->SetInt("randomIndex", idleActionIndex);
        animator->SetTrigger("Stand");
    }
}

}  // namespace talvoro
