#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// The extent of a level, for whoever wants to know it.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    Bounds LevelBounds{Vec3(-5), Vec3(5)};

    void Init() { Instance = this; }
};

}  // namespace talvoro
