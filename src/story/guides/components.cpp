#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryGuides() {
    Register<>();
}

}  // namespace talvoro
