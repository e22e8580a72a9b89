/*
 * Gives quest actors a distance trigger that stops ticking once showFinished is set, and a way to
 * play a timeline with an optional call afterwards.
 */
#include "story/quests/quest_actor.h"

#include "engine/core/log.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

Sequence CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void QuestActor::Describe(Schema<QuestActor>& schema) {
    schema.Extends<DistanceTrigger>();
    schema.Field("showFinished", &QuestActor::showFinished);
}

void QuestActor::OnTick() {
    if (!showFinished) DistanceTrigger::OnTick();
}

// False means that nothing was played and that `then` will not be called. The call waits for the
// timeline's duration, not its actual end, so stopping the timeline early does not bring it
// forward.
bool QuestActor::PlayShow(Ref<Timeline> timeline, std::string_view missing,
                          std::function<void()> then) {
    if (!timeline) {
        Log(missing);
        return false;
    }
    timeline->Play();
    if (then) Run(CallAfter(timeline->Duration(), std::move(then)));
    return true;
}

}  // namespace talvoro
