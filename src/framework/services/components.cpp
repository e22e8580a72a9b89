/*
 * Registers the six service components in one call, so that scenes can be built with them.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/services/console_hooks.h"
#include "framework/services/network_available.h"
#include "framework/services/vibrate.h"

namespace talvoro {

void RegisterFrameworkServices() {
    Register<GameSave, iOSReviewRequest, NetworkAvailable, UserTag, Vibrate, XboxLiveRelated>();
}

}  // namespace talvoro
