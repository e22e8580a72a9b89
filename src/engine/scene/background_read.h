#pragma once

#include <future>

#include "engine/core/clock.h"
#include "engine/scene/blueprint.h"

namespace talvoro {

// A blueprint being worked out on another thread. It counts as read after a fixed number of
// frames, and only then is waited for, so that no run depends on the speed of the disk.
class BackgroundRead {
public:
    using Result = std::shared_ptr<const Blueprint>;

    // With no frames to spare, the reading is done when the result is asked for.
    BackgroundRead(std::function<Result()> read, int frames)
        : frames_(frames),
          result_(std::async(frames > 0 ? std::launch::async : std::launch::deferred,
                             std::move(read))) {}

    float Progress() const {
        return talvoro::Progress(static_cast<float>(Clock::Frame() - began_),
                                 static_cast<float>(frames_));
    }
    Result Get() const { return result_.get(); }

private:
    int frames_;
    std::int64_t began_ = Clock::Frame();
    std::shared_future<Result> result_;
};

}  // namespace talvoro
