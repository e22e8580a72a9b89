#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterStoryCutscenes() {
    Register<>();
}

}  // namespace talvoro
