/*
 * Places its object each frame at the origin plus a point of a path that is built once, in
 * OnStart. Elapsed time gives the share of the path, and shifts of the origin are fed in gradually
 * beside it.
 */
#include "engine/motion/path_follower.h"

#include "engine/scene/schema.h"

namespace talvoro {

void PathFollower::Describe(Schema<PathFollower>& schema) {
    schema.Field("points", &PathFollower::points).Required();
    schema.Field("smooth", &PathFollower::smooth);
    schema.Field("closed", &PathFollower::closed);
    schema.Field("speed", &PathFollower::speed);
    schema.Field("wait", &PathFollower::wait);
    schema.Field("ease", &PathFollower::ease);
    schema.Field("originSpeed", &PathFollower::originSpeed);
}

void PathFollower::OnStart() {
    origin_ = Position();
    path_ = Path::From({}, points, smooth, closed);
}

void PathFollower::OnAnimate() {
    const Vec3 step =
        originSpeed > 0 ? MoveTowards({}, shift_, originSpeed * Clock::Delta()) : shift_;
    origin_ += step;
    shift_ -= step;

    float share = 0;
    if (speed > 0 && path_.Length() > 0) {
        const float travel = path_.Length() / speed;
        const float leg = travel + wait;
        // The cycle is two legs, out and back. With length 6, speed 2 and wait 1 a leg is 4
        // seconds; at 5 seconds a linear share is 1/3, turned into 2/3 on the way back.
        time_ = std::fmod(time_ + Clock::Delta(), 2 * leg);
        share = Eased(ease, static_cast<float>(std::fmod(time_, leg)) / travel);
        if (!closed && time_ >= leg) share = 1 - share;
    }
    SetPosition(origin_ + path_.At(share));
}

}  // namespace talvoro
