#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterMenusMain() {
    Register<>();
}

}  // namespace talvoro
