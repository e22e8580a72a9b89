// Random keys, taps, pauses and losses of focus, to find what no route would. See docs/playtest.md.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "cat/controller/player_control.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/scene/scenes.h"
#include "fields.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/ui/ui_control.h"
#include "framework/ui/ui_input_manager.h"
#include "menus/main/menu_scene_control.h"
#include "playthrough.h"

namespace talvoro {
namespace {

constexpr char kUsage[] = "usage: monkey SCENE SECONDS [CHECKPOINT] [the options of playtest]";
// The exit code by which a child tells its parent that the checkpoints have run out. It must
// differ from the 0 and 1 that PlayFrom returns otherwise.
constexpr int kNoSuchCheckpoint = 3;
constexpr float kLongestFall = 12;   // seconds
constexpr float kLongestWait = 60;   // for control, in a scene with a cat
constexpr float kLongestFilm = 240;  // in a scene with none

// How often a second each control goes down, and for how long at most.
struct Habit {
    Control control;
    // Counts only while the control is up: Press draws no new press during a hold.
    float rate;
    float longest;
};
constexpr Habit kHabits[] = {
    {Control::Right, 1.5f, 3},    {Control::Left, 0.2f, 1.5f},    {Control::Up, 0.3f, 0.6f},
    {Control::Down, 0.3f, 0.6f},  {Control::Jump, 2.5f, 0.5f},    {Control::Switch, 0.7f, 0.2f},
    {Control::Interact, 1, 0.2f}, {Control::Confirm, 0.6f, 0.2f}, {Control::Menu, 0.08f, 0.1f},
    {Control::Back, 0.3f, 0.1f},
};

const GameManager* HubWithCat() {
    const GameManager* hub = GameManager::Existing();
    return hub && hub->Player ? hub : nullptr;
}

// A clock that stands still counts as not playable, even with the input available.
bool CanPlay() {
    const GameManager* hub = HubWithCat();
    return hub && hub->input->inputAvailable && hub->Player->Owner().IsActive() &&
           Clock::Scale() > 0;
}

bool PanelAnswers() {
    UIInputManager* stack = UIInputManager::Existing();
    const Ref<IAction> top = stack ? stack->Peek() : nullptr;
    return top && !top.As<UIControl>() && top->IsObjActive() && stack->canInput;
}

bool TitleWaitsForAKey() {
    const Ref<MenuSceneControl> menu = FindFirst<MenuSceneControl>();
    return menu && !menu->isAnyKey;
}

class Monkey {
public:
    // The draws depend on the seed alone, so the same seed and arguments ask for the same presses
    // again.
    Monkey(Playthrough& play, std::uint64_t seed) : play_(play), random_(seed) {}

    // Returns the seconds played, fewer when a press quit the game.
    float Romp(float seconds) {
        int frames = 0;
        for (; frames < play_.FramesIn(seconds) && !Device::IsQuitRequested(); ++frames) {
            for (const Habit& habit : kHabits) Press(habit);
            Touch();
            if (Chance(0.03f)) Blur();
            Step();
        }
        return static_cast<float>(frames) / static_cast<float>(play_.FramesIn(1));
    }

    // Hands off, the player must get the cat back, or a panel to answer.
    void Settle() {
        // Lets go of everything but leaves the counts of held frames as they are, so this is for
        // the end of a run, with no Romp after it.
        for (const Habit& habit : kHabits) Input::Feed(habit.control, false);
        if (fingerFrames_ > 0) Input::FeedFinger(0, finger_, false);
        // Half a second without a break is asked for, 30 frames at 60 a second. A single frame
        // without an answer starts the count again.
        int steady = 0;
        for (int frame = 0; steady < play_.FramesIn(0.5f) && !Device::IsQuitRequested(); ++frame) {
            // The limit is chosen anew each frame, by whether there is a cat at that moment, but
            // the frames count from the start of Settle.
            if (frame > play_.FramesIn(HubWithCat() ? kLongestWait : kLongestFilm)) {
                throw PlayFailure("the player is stuck");
            }
            Step();
            steady = CanPlay() || PanelAnswers() || TitleWaitsForAKey() ? steady + 1 : 0;
        }
    }

private:
    bool Chance(float rate) {
        // Turns a rate per second into a chance per frame: at 60 frames a second, a rate of 1.5
        // passes when the value drawn is below 0.025.
        return random_.Value() * static_cast<float>(play_.FramesIn(1)) < rate;
    }

    // The frame that lets a control go draws no new press, so the game has at least one frame with
    // it up between two presses.
    void Press(const Habit& habit) {
        int& frames = heldFrames_[static_cast<int>(habit.control)];
        if (frames > 0) {
            if (--frames == 0) Input::Feed(habit.control, false);
        } else if (Chance(habit.rate)) {
            frames = random_.Range(1, play_.FramesIn(habit.longest) + 1);
            Input::Feed(habit.control, true);
        }
    }

    void Touch() {
        if (fingerFrames_ > 0) {
            finger_ += Vec2(random_.Range(-4.0f, 4.0f), random_.Range(-4.0f, 4.0f));
            // The count drops before it is compared, so the last frame of a touch feeds the lift,
            // at the place the finger has drifted to.
            Input::FeedFinger(0, finger_, --fingerFrames_ > 0);
        } else if (Chance(2)) {
            const PixelSize screen = Display::Resolution();
            finger_ = {random_.Range(0, screen.width), random_.Range(0, screen.height)};
            fingerFrames_ = random_.Range(1, 12);
            Input::FeedFinger(0, finger_, true);
        }
    }

    // A frame must pass between the two, or the game would have its focus back before it ran
    // without it. Romp doesn't count this frame in its time.
    void Blur() {
        Device::FeedFocus(false);
        Step();
        Device::FeedFocus(true);
    }

    // Every frame of the monkey's goes through here, those of Blur and Settle too, so that none
    // escapes the checks.
    void Step() {
        play_.Step();
        const GameManager* hub = HubWithCat();
        if (!hub) return;
        for (const char* field : {"x", "y", "cameraX", "cameraY", "cameraZ"}) {
            // The camera's fields are null without a camera controller. std::get then throws,
            // which fails the run as well.
            if (!std::isfinite(std::get<double>(ReadField(field)))) {
                throw PlayFailure("a position is not finite");
            }
        }
        const PlayerControl& cat = *hub->Player;
        const bool falling =
            cat.IsRunning() && cat.state == RoleState::Falling && !hub->input->noGravity;
        // Adds up one unbroken fall: any frame in another state, or without gravity, sets it back
        // to zero.
        fallSeconds_ = falling ? fallSeconds_ + Clock::Delta() : 0;
        if (fallSeconds_ > kLongestFall) throw PlayFailure("the cat falls for ever");
    }

    Playthrough& play_;
    Random random_;
    int heldFrames_[static_cast<int>(Control::Count)]{};
    Vec2 finger_{};
    int fingerFrames_ = 0;
    float fallSeconds_ = 0;
};

// Plays `seconds` from a checkpoint and writes the seconds played to `played`.
int PlayFrom(const PlaytestOptions& options, int checkpoint, float seconds, int played) {
    const std::string& scene = options.operands[0];
    Playthrough play(options);
    try {
        play.BeginIn(scene, checkpoint);
        const GameManager* hub = HubWithCat();
        // The count can be had only once the scene has begun. A scene without a cat has just
        // checkpoint 0.
        if (checkpoint >= (hub ? std::ssize(hub->checkPointControl->checkPoints()) : 1)) {
            return kNoSuchCheckpoint;
        }
        // Made only of what the command line gives, so the command printed after a failure makes
        // the same seed: seed 1, checkpoint 2 and 30 seconds give 1032.
        Monkey monkey(play, options.seed * 1000 + checkpoint + static_cast<std::uint64_t>(seconds));
        const float romped = monkey.Romp(seconds);
        monkey.Settle();
        // Written only after Settle has passed, so a failed run leaves the pipe empty.
        dprintf(played, "%f", romped);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n  {}\n", error.what(), FieldsAsJson());
        return 1;
    }
}

// One run in a process of its own, so that a failure can be had again by itself. Returns the
// seconds played, or nothing when the run failed or there is no such checkpoint.
std::optional<float> PlayInChild(const PlaytestOptions& options, int checkpoint, float seconds) {
    int played[2];
    if (pipe(played) != 0) throw std::runtime_error("can't make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(played[0]);
        std::exit(PlayFrom(options, checkpoint, seconds, played[1]));  // leak checks run at exit
    }
    // The parent must close its own writing end, or the read below would wait for ever on a child
    // that ended without writing.
    close(played[1]);
    char text[64] = {};
    const ssize_t length = child > 0 ? read(played[0], text, sizeof text - 1) : -1;
    close(played[0]);
    // Stays -1 when the fork failed. That is neither a normal exit nor zero, so it ends as a
    // failure below.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    // Must come before the test for failure, which would take this exit code for a fault.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchCheckpoint) return std::nullopt;
    if (status != 0 || length <= 0) {
        fmt::print(stderr, "failed: monkey {} {} {} --seed {}\n", options.operands[0], seconds,
                   checkpoint, options.seed);
        throw PlayFailure("the monkey found a fault");
    }
    return std::stof(text);
}

// From each checkpoint, or the one given, for the whole time: a player who quits starts again.
int PlayAll(const PlaytestOptions& options) {
    const auto& operands = options.operands;
    if (operands.size() < 2 || operands.size() > 3) throw UsageError(kUsage);
    const float seconds = std::stof(operands[1]);
    const bool one = operands.size() == 3;
    for (int checkpoint = one ? std::stoi(operands[2]) : 0;; ++checkpoint) {
        // A run cut short by a quit is followed by another for the time left: 60 seconds with a
        // quit after 20 leave 40, which also changes the seed.
        for (float left = seconds; left > 0.5f;) {
            const std::optional<float> played = PlayInChild(options, checkpoint, left);
            // Running out of checkpoints is the normal end when going through them all, but an
            // error when that one was asked for.
            if (!played) return one ? kNoSuchCheckpoint : 0;
            // Takes off at least half a second, so that the loop ends even if each run quits at
            // once.
            left -= std::max(*played, 0.5f);
        }
        if (one) return 0;
    }
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::PlayAll);
}
