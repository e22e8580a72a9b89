#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkGame() {
    Register<>();
}

}  // namespace talvoro
