#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkLocalization() {
    Register<>();
}

}  // namespace talvoro
