#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterCatController() {
    Register<>();
}

}  // namespace talvoro
