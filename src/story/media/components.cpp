#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryMedia() {
    Register<>();
}

}  // namespace talvoro
