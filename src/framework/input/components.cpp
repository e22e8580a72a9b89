#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkInput() {
    Register<>();
}

}  // namespace talvoro
