#pragma once

#include "engine/scene/template.h"

namespace talvoro {

// Replaces a stretch of level with a fresh one in the same place, and gives the new one.
Ref<Object> RebuildSection(Object& old, const Template& fresh);

}  // namespace talvoro
