#include "pace.h"

#include <fmt/core.h>

#include <functional>

#include "../playtest/route_player.h"
#include "cat/controller/jump_process.h"
#include "cat/controller/player_control.h"
#include "engine/core/game_frames.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

constexpr float kPlainSeconds = 3;       // without a beat, a stretch is plain
constexpr float kBlindSeconds = 12;      // of holding right
constexpr float kStandingStill = 1;      // seconds with less progress than the next
constexpr float kLeastProgress = 0.25f;  // units
constexpr float kLongestStep = 2;        // units in a frame: more is a return to a checkpoint
constexpr float kLongestShow = 90;       // seconds without the controls

const GameManager* CatHub() {
    const GameManager* hub = GameManager::Existing();
    return hub && hub->Player && hub->input ? hub : nullptr;
}

bool InControl(const GameManager& hub) {
    return hub.input->inputAvailable && !hub.playerIsDead;
}

// One game frame of the route, as the pace sees it.
struct Moment {
    float x = 0;
    bool controlled = false;
    bool beat = false;  // a jump from the ground or a world switch began in it
};

// Watches the cat frame by frame in the scene in which the player first has it.
class PaceWatch {
public:
    void AfterFrame() {
        const GameManager* hub = CatHub();
        if (!hub || left_) return;
        if (scene_.empty()) {
            if (!InControl(*hub)) return;
            scene_ = ActiveScene().Name();
            outside_ = hub->IsOutside;
        }
        if (ActiveScene().Name() != scene_) {
            left_ = true;
            return;
        }
        const PlayerControl& cat = *hub->Player;
        const int remaining = cat.jumpProc->remainJumpTimes;
        const bool rising = cat.state == RoleState::Raising;
        // A jump from the ground spends none of the jumps that the cat has in the air.
        const bool tookOff =
            rising && (!wasRising_ || remaining < remainingJumps_) && JumpProcess::Key().IsPressed;
        const bool jumped = tookOff && !wasRising_ && remaining >= remainingJumps_;
        // The world may be changed for the cat, by a zone or a show: that asks nothing of it.
        const bool switched = hub->IsOutside != outside_ && Input::Pressed(Control::Switch);
        jumps_ += tookOff;
        groundJumps_ += jumped;
        switches_ += switched;
        controlledFrames_ += InControl(*hub);
        moments_.push_back({cat.Position().x, InControl(*hub), jumped || switched});
        wasRising_ = rising;
        remainingJumps_ = remaining;
        outside_ = hub->IsOutside;
    }

    void Print() {
        // Up to the last frame in control: the steps that the cat takes by itself at the end of a
        // level ask nothing, and are no part of it.
        while (!moments_.empty() && !moments_.back().controlled) moments_.pop_back();
        if (moments_.empty()) throw PlayFailure("the player never had the cat");
        float total = 0;
        float plain = 0;
        float longest = 0;
        std::pair<float, float> longestAt;
        std::string plainRuns;
        size_t begin = 0;
        for (size_t end = 1; end <= moments_.size(); ++end) {
            if (end < moments_.size() && !moments_[end].beat) continue;
            float covered = 0;
            float low = moments_[begin].x;
            float high = low;
            for (size_t i = begin + 1; i < end; ++i) {
                const float step = std::abs(moments_[i].x - moments_[i - 1].x);
                if (step < kLongestStep) covered += step;
                low = std::min(low, moments_[i].x);
                high = std::max(high, moments_[i].x);
            }
            total += covered;
            if (static_cast<float>(end - begin) * kGameFrame > kPlainSeconds) {
                plain += covered;
                plainRuns += fmt::format(" {:.0f}-{:.0f}", low, high);
                if (covered > longest) longestAt = {low, high};
                longest = std::max(longest, covered);
            }
            begin = end;
        }
        // A minute of the player's own: shows and rides in which the controls are away count
        // in the stretches, where they make for plain ones, but not in the rates.
        const float minutes = static_cast<float>(controlledFrames_) * kGameFrame / 60;
        const std::string where =
            plainRuns.empty()
                ? ""
                : fmt::format(" (x {:.0f}-{:.0f})", longestAt.first, longestAt.second);
        fmt::print(
            "plain {:.0f}% of {:.0f} u, longest plain run {:.1f} u{}; a minute in control, {:.1f} "
            "jumps ({:.1f} from the ground) and {:.1f} switches, over {:.0f} s\n",
            total > 0 ? 100 * plain / total : 0, total, longest, where,
            static_cast<float>(jumps_) / minutes, static_cast<float>(groundJumps_) / minutes,
            static_cast<float>(switches_) / minutes, minutes * 60);
        fmt::print("  plain at x{}\n", plainRuns.empty() ? " none" : plainRuns);
    }

private:
    std::string scene_;
    bool left_ = false;
    bool outside_ = true;
    bool wasRising_ = false;
    int remainingJumps_ = 0;
    int jumps_ = 0;  // in the air too
    int groundJumps_ = 0;
    int switches_ = 0;
    int controlledFrames_ = 0;
    std::vector<Moment> moments_;
};

}  // namespace

void MeasurePace(Playthrough& play, const std::string& route) {
    PaceWatch watch;
    play.aroundFrame = [&](const std::function<void()>& frame) {
        frame();
        watch.AfterFrame();
    };
    RoutePlayer(play, false).Play(ReadRoute(route));
    watch.Print();
}

void MeasureBlindRun(Playthrough& play, const std::string& scene, int checkpoint) {
    play.BeginIn(scene, checkpoint);
    for (int left = play.FramesIn(kLongestShow); !(CatHub() && InControl(*CatHub())); --left) {
        if (left == 0) throw PlayFailure("the player never had the cat");
        play.Step();
    }
    const GameManager& hub = *CatHub();
    const size_t checkpoints = hub.checkPointControl->checkPoints().size();
    const float start = hub.Player->Position().x;
    float furthest = start;
    float run = 0;               // units beyond the furthest that the cat had run to
    std::vector<float> runThen;  // at each frame in control
    const int still = play.FramesIn(kStandingStill);
    std::string end = "12 s passed";
    Input::FeedTime(0);
    Input::Feed(Control::Right, true);
    for (int left = play.FramesIn(kLongestShow); std::ssize(runThen) < play.FramesIn(kBlindSeconds);
         --left) {
        if (left == 0) {
            end = "a show kept the controls";
            break;
        }
        play.Step();
        if (ActiveScene().Name() != scene) {  // and the hub with it
            end = "it left the level";
            break;
        }
        if (hub.playerIsDead) {
            end = "it died";
            break;
        }
        // The key stays down through a show, but what the show does with the cat isn't run.
        const float x = hub.Player->Position().x;
        if (!hub.input->inputAvailable) {
            furthest = std::max(furthest, x);
            continue;
        }
        run += std::max(0.0f, x - furthest);
        furthest = std::max(furthest, x);
        runThen.push_back(run);
        if (std::ssize(runThen) > still &&
            run - runThen[runThen.size() - 1 - still] < kLeastProgress) {
            end = "it was stopped";
            break;
        }
    }
    fmt::print("checkpoint {} of {}: {:.0f} u from x {:.0f} until {}\n", checkpoint, checkpoints,
               run, start, end);
}

}  // namespace talvoro
