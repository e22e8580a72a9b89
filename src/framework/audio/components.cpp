#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkAudio() {
    Register<>();
}

}  // namespace talvoro
