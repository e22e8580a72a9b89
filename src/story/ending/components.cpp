#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryEnding() {
    Register<>();
}

}  // namespace talvoro
