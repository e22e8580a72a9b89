#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelDressing() {
    Register<>();
}

}  // namespace talvoro
