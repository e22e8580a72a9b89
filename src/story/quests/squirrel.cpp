/*
 * Without the flower each talk only makes the squirrel point at it. With it, the squirrel holds
 * the flower, plays its timeline and then goes together with its parent. The flower is known
 * through a static that the pickup sets, while the finished help is stored and read by
 * ShowSquirrelInit.
 */
#include "story/quests/squirrel.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "level/gates/fade_in_out.h"
#include "story/quests/story_flags.h"

namespace talvoro {

void TalkWithSquirrel::Describe(Schema<TalkWithSquirrel>& schema) {
    schema.Extends<QuestActor>();
    schema.Field("flowerInHand", &TalkWithSquirrel::flowerInHand);
    schema.Field("timeline", &TalkWithSquirrel::timeline);
    schema.Field("arrow", &TalkWithSquirrel::arrow);
}

void TalkWithSquirrel::OnStart() {
    if (flowerInHand) {
        flowerInHand->SetActive(false);
    } else {
        Log("手中花未设置");
    }
    ani = Owner().GetInChildren<Animator>();
    if (ani) ani->unseen = Animator::Unseen::Freeze;
}

void TalkWithSquirrel::OnDialogue() {
    if (!pickedFlower) {
        if (ani) ani->CrossFade("PointTheFlower", 0.05f);
        return;
    }
    if (ani) ani->unseen = Animator::Unseen::Animate;
    if (notice) notice->FadeOut(true);
    if (flowerInHand) flowerInHand->SetActive(true);
    // Set as the show begins, since the callback below comes only after the timeline's length.
    showFinished = true;
    if (arrow) arrow->SetActive(false);
    PlayShow(timeline, "timeline未设置", [this] {
        // A squirrel without a parent stays where it is.
        if (const Ref<Object> parent = Owner().Parent()) parent->Destroy();
    });
    SetStoryFlag(&CutSceneStateConfig::helpSquirrelDone);
}

void ShowSquirrelInit::OnStart() {
    if (!ReadStory().helpSquirrelDone) return;
    Owner().SetActive(false);  // so that nothing below gets a frame
    Owner().Destroy();
}

}  // namespace talvoro
