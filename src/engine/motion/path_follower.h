#pragma once

#include "engine/motion/ease.h"
#include "engine/motion/path.h"
#include "engine/scene/component.h"

namespace talvoro {

// Carries its object along a path for ever: round and round if it is closed, else to and fro.
class PathFollower : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    std::vector<Vec3> points;  // offsets from the origin, which is itself left out
    bool smooth = false;
    bool closed = false;
    float speed = 2;  // on average, in units a second
    float wait = 0;   // seconds at each end
    Ease ease = Ease::Linear;
    float originSpeed = 2;  // how fast a shift of the origin is made up; 0 for at once

    static void Describe(Schema<PathFollower>& schema);

    // The origin starts as the object's place in the world, and doesn't follow its parent.
    void ShiftOrigin(Vec3 offset) { shift_ += offset; }

    void OnStart() override;
    void OnAnimate() override;

private:
    Path path_;
    Vec3 origin_{};
    Vec3 shift_{};  // still to be made up
    double time_ = 0;
};

}  // namespace talvoro
