#pragma once

#include <chrono>
#include <future>
#include <vector>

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
                             std::move(read))) {
        if (frames > 0) WaitedForAtExit(result_);
    }

    float Progress() const {
        return talvoro::Progress(static_cast<float>(Clock::Frame() - began_),
                                 static_cast<float>(frames_));
    }
    Result Get() const { return result_.get(); }

private:
    // What never lets go of a read (a section left loading in a scene that is never freed) would
    // leave its thread running at exit, reading what is being destroyed. Made on first use, so
    // after what the reads use, this waits for them before that goes.
    static void WaitedForAtExit(const std::shared_future<Result>& read) {
        struct Reads {
            std::vector<std::shared_future<Result>> going;
            ~Reads() {
                for (const auto& read : going) read.wait();
            }
        };
        static Reads reads;
        std::erase_if(reads.going, [](const auto& done) {
            return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        reads.going.push_back(read);
    }

    int frames_;
    std::int64_t began_ = Clock::Frame();
    std::shared_future<Result> result_;
};

}  // namespace talvoro
