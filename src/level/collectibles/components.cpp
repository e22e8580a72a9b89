#include "components.h"

#include "engine/scene/schema.h"
#include "level/collectibles/collection_element.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {

void RegisterLevelCollectibles() {
    Register<CollectionElement, CollectionElementManager>();
}

}  // namespace talvoro
