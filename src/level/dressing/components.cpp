#include "components.h"

#include "engine/scene/schema.h"
#include "level/dressing/dressing.h"

namespace talvoro {

void RegisterLevelDressing() {
    Register<Dressing, Undressed>();
}

}  // namespace talvoro
