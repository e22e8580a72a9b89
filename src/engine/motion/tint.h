#pragma once

#include "engine/scene/binding.h"

namespace talvoro {

// A component's described "alpha", or else the alpha of its "color".
Binding BindAlpha(Component& component, Source where = {});

// The same for the first of an object's components that has one; an "alpha" comes before a colour.
Binding BindAlpha(Object& object, Source where = {});
Binding BindColor(Object& object, Source where = {});

}  // namespace talvoro
