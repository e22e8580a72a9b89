/*
 * Registers the collectibles, their manager and the two timers; a new component here needs its
 * header included and its name listed below.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/collectibles/box_level_timer.h"
#include "level/collectibles/collection_element.h"
#include "level/collectibles/collection_element_manager.h"
#include "level/collectibles/time_limit_control.h"

namespace talvoro {

void RegisterLevelCollectibles() {
    Register<CollectionElement, CollectionElementManager>();
    Register<TimeLimitControl, BoxLevelTimer>();
}

}  // namespace talvoro
