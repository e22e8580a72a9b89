#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/device/input.h"

namespace talvoro {

class GameManager;
class PlayerControl;

using HeldKeys = std::bitset<static_cast<size_t>(Control::Count)>;

// Where a stretch of the route begins: the step being played when the cat reached a checkpoint,
// the keys held and the world as that step began, and where the cat was.
struct StretchStart {
    size_t step = 0;
    HeldKeys held;
    bool outside = true;
    std::optional<float> ground;  // x, when it stood or ran on the ground
};

// Watches a route for --retry: in each stretch the cat dies once, just before it would reach the
// next checkpoint or the end of the level, so that the stretch is played again from the
// checkpoint. A try that fails is tried again, as a player would, since the things that cycle
// are at another point of their cycle: only a stretch that fails every time is blocked.
class Retries {
public:
    explicit Retries(std::string scene) : scene_(std::move(scene)) {}

    // Before each step of the route.
    void BeforeStep(size_t step, const HeldKeys& held);
    // After each frame: the stretch to play again when the cat should die now.
    std::optional<StretchStart> DueNow();
    // When the route failed in a stretch: the stretch to play again, unless it has failed too
    // often.
    std::optional<StretchStart> TryAgain();
    // Between a death and reaching the next checkpoint.
    bool Replaying() const { return replaying_; }
    int Deaths() const;
    int Checkpoint() const { return current_; }
    // The checkpoints of the scene in whose stretch the cat never died.
    std::set<int> Missed() const;
    int Retried() const { return static_cast<int>(retried_.size()); }

private:
    void Reached(const GameManager& hub);
    void NoteGround(const PlayerControl& cat);
    bool AboutToLeave(const Bounds& cat);

    std::string scene_;
    size_t step_ = 0;
    HeldKeys heldAtStep_;
    bool outsideAtStep_ = true;
    int current_ = -1;
    StretchStart start_;
    std::optional<Bounds> lastCat_;
    std::set<int> retried_;
    int count_ = 0;              // checkpoints in the scene
    std::map<int, int> deaths_;  // by checkpoint
    bool replaying_ = false;
    bool noted_ = false;
};

}  // namespace talvoro
