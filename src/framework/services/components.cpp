#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkServices() {
    Register<>();
}

}  // namespace talvoro
