#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterMenusResults() {
    Register<>();
}

}  // namespace talvoro
