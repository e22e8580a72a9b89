#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineUi() {
    Register<>();
}

}  // namespace talvoro
