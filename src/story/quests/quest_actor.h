#pragma once

#include "level/gates/distance_trigger.h"

namespace talvoro {

class Timeline;

// A creature that the cat can help. Once its show is finished it no longer minds the cat.
class QuestActor : public DistanceTrigger {
public:
    bool showFinished = false;

    static void Describe(Schema<QuestActor>& schema);

    void OnTick() override;

protected:
    QuestActor() = default;

    // Plays the timeline, and calls `then` when its length has passed. With no timeline it only
    // logs `missing`, and gives false.
    bool PlayShow(Ref<Timeline> timeline, std::string_view missing,
                  std::function<void()> then = {});
};

}  // namespace talvoro
