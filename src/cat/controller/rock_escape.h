#pragma once

#include "engine/core/math.h"

namespace talvoro {

// How far to move a cat whose root has come to lie deep in the ground, to the nearest room for it.
// Zero in the open, and close under a surface, where the ground probe lifts it out. Without this a
// switch into a wall would carry it up through the wall and out of the level.
Vec2 WayOutOfRock(Vec2 root);

}  // namespace talvoro
