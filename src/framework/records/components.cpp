#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterFrameworkRecords() {
    Register<>();
}

}  // namespace talvoro
