#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace talvoro {

class Material;
class Particles;

// The two looks of a checkpoint, unvisited and visited, in both worlds. It finds their parts by
// name; any of them may be missing.
class CheckPointGlow {
public:
    // Finds the parts, and hides the visited look.
    void Find(const Object& checkPoint);
    // Moves towards one of the looks; true once it is there.
    bool Fade(bool visited, float step);

private:
    using Materials = std::vector<std::shared_ptr<Material>>;

    Materials glow_halo;
    Materials glow_halo_already;
    Materials godLights;
    std::vector<Ref<Particles>> particleBefore;
    std::vector<Ref<Particles>> particleAfter;
};

}  // namespace talvoro
