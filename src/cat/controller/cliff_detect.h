#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class PlayerControl;

// Notices when the cat has stopped with a drop ahead of it.
class CliffDetect : public Component {
public:
    bool isDebug = false;
    float deep = 3;        // the length of the downward ray
    Vec3 offset{1, 2, 0};  // where that starts: ahead of the root, and above it

    bool isCliff = false;  // keeps its value while the cat walks
    Ref<Object> obj;       // what is ahead instead of a drop

    static void Describe(Schema<CliffDetect>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    void DetectDown();
    void DetectFront();
    void Detect(Vec2 start, Vec2 direction, float length);

    Ref<PlayerControl> cat;
    LayerMask layer;
};

}  // namespace talvoro
