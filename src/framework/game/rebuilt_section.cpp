#include "framework/game/rebuilt_section.h"

#include "cat/controller/player_control.h"
#include "framework/game/game_manager.h"

namespace talvoro {

Ref<Object> RebuildSection(Object& old, const Template& fresh) {
    if (!fresh) return old;
    // The cat may be riding a platform of the old one.
    const Ref<PlayerControl> cat = GameManager::Instance().Player;
    if (cat && cat->Owner().IsWithin(old)) cat->Owner().SetParent({});

    const Placement place{.parent = old.Parent(), .position = old.Position(), .angles = Vec3{}};
    old.DestroyNow();
    return fresh.Make(place);
}

}  // namespace talvoro
