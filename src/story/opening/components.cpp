#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryOpening() {
    Register<>();
}

}  // namespace talvoro
