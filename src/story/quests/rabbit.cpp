/*
 * The rabbit has two shows, pointing and taking the carrot. OnStart notes whether a carrot is
 * stored, OnEnter decides whether the cat is still answered, and OnDialogue picks the show. A
 * hand-over stores helpRabbitDone, which ShowRabbitInit reads when it next starts.
 */
#include "story/quests/rabbit.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "level/gates/fade_in_out.h"
#include "story/quests/story_flags.h"

namespace talvoro {

void PointTheCave::Describe(Schema<PointTheCave>& schema) {
    schema.Extends<QuestActor>();
    schema.Field("ani", &PointTheCave::ani).Required();
    schema.Field("timeline1", &PointTheCave::timeline1);
    schema.Field("timeline2", &PointTheCave::timeline2);
    schema.Field("carrot", &PointTheCave::carrot);
}

void PointTheCave::OnStart() {
    if (carrot) {
        carrot->SetActive(false);
    } else {
        Log("手中胡萝卜未设置");
    }
    // Read only here, so a carrot picked up afterwards does not count until the rabbit starts
    // again.
    pickedCarrot = ReadStory().hasCarrot;
}

void PointTheCave::OnEnter() {
    if (!handedOver && (!timeline1Played || pickedCarrot)) QuestActor::OnEnter();
}

void PointTheCave::OnDialogue() {
    if (pickedCarrot && !handedOver) TakeCarrot();
    if (!pickedCarrot && !timeline1Played) Point();
}

void PointTheCave::Point() {
    timeline1Played = true;
    if (notice) notice->FadeOut(false);
    PlayShow(timeline1, "timeline1未设置", [this] {
        timeline1->Stop();
        ani->CrossFade("Idle", 0.3f);
    });
}

void PointTheCave::TakeCarrot() {
    if (carrot) carrot->SetActive(true);
    if (notice) notice->FadeOut(false);
    // With no timeline2 this gives false, so nothing is stored and the carrot can be offered
    // again. Otherwise the flag is stored as the show begins, not when it ends.
    handedOver = PlayShow(timeline2, "timeline2未设置", [this] {
        showFinished = true;
        Owner().Destroy();
    });
    if (handedOver) SetStoryFlag(&CutSceneStateConfig::helpRabbitDone);
}

void ShowRabbitInit::OnStart() {
    Owner().SetActive(!ReadStory().helpRabbitDone);
}

}  // namespace talvoro
