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
    explicit Playthrough(const PlaytestOptions& options);
    ~Playthrough();

    // Begins as for a player, or in a scene, reached through the ordinary hand-off.
    void Begin() { game_->Begin(); }
    void BeginIn(const std::string& scene, int checkpoint);
    void Quit() { game_->Quit(); }

    // One frame, unless the game has quit.
    void Step();
    std::function<void()> stepFrame;  // in place of the plain frame, for timing it
    int FramesIn(float seconds) const;

    // Saves what the player sees now. It takes no frame, so it never changes a run.
    void Shoot(const std::filesystem::path& file);

private:
    PlaytestOptions options_;
    std::filesystem::path scratch_;
    std::ofstream trace_;
    FramePacer pacer_;
    std::unique_ptr<Game> game_;  // made once the device is set up
};

}  // namespace talvoro
