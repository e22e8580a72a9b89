#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryQuests() {
    Register<>();
}

}  // namespace talvoro
