#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkUi() {
    Register<>();
}

}  // namespace talvoro
