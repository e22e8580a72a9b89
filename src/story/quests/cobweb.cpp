/*
 * Plays one of two shows at the cobweb, depending on whether the story flags hold a torch. The
 * burning sets burnCobwebDone, which ShowCobwebInit reads at a later start to remove its object.
 */
#include "story/quests/cobweb.h"

#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "level/gates/fade_in_out.h"
#include "story/quests/story_flags.h"

namespace talvoro {

void BreakCobweb::Describe(Schema<BreakCobweb>& schema) {
    schema.Extends<QuestActor>();
    schema.Field("timeline1", &BreakCobweb::timeline1);
    schema.Field("timeline2", &BreakCobweb::timeline2);
    schema.Field("spiritsGroup1", &BreakCobweb::spiritsGroup1).Required();
    schema.Field("spiritsGroup2", &BreakCobweb::spiritsGroup2).Required();
    schema.Field("dropWaitTime", &BreakCobweb::dropWaitTime);
    schema.Field("timeline1Played", &BreakCobweb::timeline1Played);
}

// Read once, so a torch gained after this start does not count until the component starts anew.
void BreakCobweb::OnStart() {
    pickedTorch = ReadStory().hasTorch;
}

void BreakCobweb::OnEnter() {
    if (!timeline1Played || pickedTorch) QuestActor::OnEnter();
}

void BreakCobweb::OnDialogue() {
    if (!pickedTorch) {
        timeline1Played = true;
        PlayShow(timeline1, "timeline1未配置");
        return;
    }
    // The fire starts once; a second answer while it burns is ignored.
    if (std::exchange(burning, true)) return;
    if (notice) notice->FadeOut(true);
    if (PlayShow(timeline2, "timeline2未配置")) Run(ShowEnd());
    // Set as the fire starts, not when it ends, so leaving halfway through the show still counts
    // as burnt.
    SetStoryFlag(&CutSceneStateConfig::burnCobwebDone);
}

// Uses timeline2 unchecked, so it runs only after PlayShow has returned true. The second wait is
// the full duration on top of dropWaitTime: with 5 and a timeline of 8 seconds, showFinished is
// set after 13.
Sequence BreakCobweb::ShowEnd() {
    co_await Seconds(dropWaitTime);
    spiritsGroup1->Destroy();
    spiritsGroup2->SetActive(true);
    co_await Seconds(timeline2->Duration());
    showFinished = true;
}

void ShowCobwebInit::OnStart() {
    if (!ReadStory().burnCobwebDone) return;
    Owner().SetActive(false);  // so that nothing below gets a frame
    Owner().Destroy();
}

}  // namespace talvoro
