#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterMenusDebug() {
    Register<>();
}

}  // namespace talvoro
