#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/app/frame_pacer.h"
#include "game.h"
#include "options.h"

namespace talvoro {

// The game ran, but not as it should have.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game under a tool's control: set up from the options and stepped by hand.
class Playthrough {
public:
    static constexpr double kRounding = 1e-6;  // seconds: of the lengths of drawn frames

    explicit Playthrough(const PlaytestOptions& options);
    ~Playthrough();

    // Begins as for a player, or in a scene, reached through the ordinary hand-off.
    void Begin() { game_->Begin(); }
    void BeginIn(const std::string& scene, int checkpoint);
    void Quit() { game_->Quit(); }

    // One drawn frame, or what is left of it, unless the game has quit.
    void Step();
    // Up to the end of the next game frame, if that comes within the drawn frame, so that the
    // route can judge each game frame. Cutting a drawn frame changes nothing in the game, since
    // its frames and the input's times are the same, only what is drawn (and --show doesn't cut).
    void StepGameFrame();
    // Runs around each frame, in the window or off it, for timing it. Off the window, frames are
    // drawn only when `drawn` is set.
    std::function<void(const std::function<void()>& frame)> aroundFrame;
    bool drawn = false;
    int FramesIn(float seconds) const;
    float FrameSeconds() const { return 1 / options_.fps; }
    double FrameLeft() const { return FrameSeconds() - frameDone_; }  // seconds

    // Saves what the player sees now. It takes no frame, so it never changes a run.
    void Shoot(const std::filesystem::path& file);

private:
    void Advance(double seconds);

    PlaytestOptions options_;
    std::filesystem::path scratch_;
    std::ofstream trace_;
    FramePacer pacer_;
    std::unique_ptr<Game> game_;  // made once the device is set up
    double frameDone_ = 0;        // seconds of the drawn frame under way
};

}  // namespace talvoro
