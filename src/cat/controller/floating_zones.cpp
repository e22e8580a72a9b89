/*
 * Links volumes in the level to FloatingBase. FloatingBase calls EnterFloating when it finds the
 * cat in a zone, and gets back a record with the zone's settings and the cat's box; Stop passes on
 * its own enter and leave events.
 */
#include "cat/controller/floating_zones.h"

#include "cat/controller/floating_base.h"
#include "cat/controller/player_control.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void FloatingConfig::Describe(Schema<FloatingConfig>& schema) {
    schema.Field("_horizontalSpeed", &FloatingConfig::_horizontalSpeed);
    schema.Field("_verticalSpeed", &FloatingConfig::_verticalSpeed);
    schema.Field("acceleration", &FloatingConfig::acceleration);
    schema.Field("maxForce_Player", &FloatingConfig::maxForce_Player);
}

void FloatingConfig::EnterFloating(const BoxVolume& c) const {
    if (!c.HasTag(TagName::Player)) return;
    const GameManager& hub = GameManager::Instance();
    const Vec3 scale = c.Owner().LocalScale();
    hub.Player->isFloating = true;
    // The settings are copied, so later changes to the zone do not reach a cat that is already
    // floating. The half height gets 0.1 extra before scaling, which keeps the cat a little off
    // floors and ceilings: a height of 1 at scale 2 gives 1.2, not 1.
    hub.floatingBase->Add({
        ._transform = hub.Player->Owner(),
        .maxForce = maxForce_Player,
        .acceleration = acceleration,
        ._horizontalSpeed = _horizontalSpeed,
        ._verticalSpeed = _verticalSpeed,
        .center = c.center,
        .halfBoundX = c.size.x / 2 * scale.x,
        .halfBoundY = (c.size.y / 2 + 0.1f) * scale.y,
    });
}

void Stop::SetStop(const Collider& other, bool stop) {
    // A leave also comes as the level is taken down, when the hub may be gone.
    const GameManager* hub = GameManager::Existing();
    if (other.HasTag(TagName::Player) && hub && hub->floatingBase && hub->Player) {
        hub->floatingBase->SetStop(stop, hub->Player->Owner());
    }
}

}  // namespace talvoro
