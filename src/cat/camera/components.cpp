#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterCatCamera() {
    Register<>();
}

}  // namespace talvoro
