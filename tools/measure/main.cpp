// The figures of the whole game that tools/measure.sh prints.

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bitset>
#include <chrono>
#include <ctime>

#include "../playtest/route_player.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/main_loop.h"
#include "engine/device/input.h"
#include "engine/device/parse_number.h"
#include "engine/frame.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/input/input_mgr.h"
#include "framework/ui/ui_input_manager.h"
#include "menus/results/settlement_toggle_group.h"
#include "pace.h"
#include "probe.h"

namespace talvoro {
namespace {

constexpr char kUsage[] =
    "usage: measure load SCENE | frames ROUTE | drawn ROUTE | deaths SCENE | growth SCENE |\n"
    "               presses SECONDS [--fps 60] | pace ROUTE | blind SCENE CHECKPOINT";
constexpr float kFrame = 1.0f / 60;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

long PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

long ResidentMiB() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

void Frame(bool draw) {
    PlayFrame(kFrame, draw);
    if (draw) FinishDrawing();
}

// What a frame of the level is in the midst of, for the worst frame of each.
enum Moment { kStreaming, kDying, kSwitching, kMoments };
constexpr const char* kMomentNames[kMoments] = {"streaming", "dying", "switching"};

std::bitset<kMoments> MomentsNow() {
    std::bitset<kMoments> moments;
    const GameManager* hub = GameManager::Existing();
    if (!hub || !hub->Player) return moments;
    moments[kStreaming] = DynamicLoading::IsBusy();
    moments[kDying] = hub->playerIsDead;
    moments[kSwitching] = hub->ChangeWorldScript && hub->ChangeWorldScript->inSwitch;
    return moments;
}

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Set when the game runs with build/probe.so preloaded.
ProbeFrame (*const probe)() = reinterpret_cast<ProbeFrame (*)()>(dlsym(RTLD_DEFAULT,
                                                                       "ProbeLastFrame"));

// Looking makes no service, so that measuring doesn't change the run.
bool InResults() {
    UIInputManager* stack = UIInputManager::Existing();
    return stack && stack->Peek().As<SettlementToggleGroup>();
}

std::string Describe(const DrawState& state) {
    constexpr const char* kBlends[] = {"alpha", "additive", "multiply", "opaque"};
    const Texture::Kind& kind = state.texture;
    const char* sides = kind.powerOfTwoWide   ? (kind.powerOfTwoHigh ? " 2^n by 2^n" : " 2^n wide")
                        : kind.powerOfTwoHigh ? " 2^n high"
                                              : "";
    return fmt::format("{} {}{}{}{}{}{}", state.shader ? state.shader->Name() : "?",
                       kBlends[static_cast<int>(state.blend)], kind.mipmapped ? " mipmapped" : "",
                       kind.format == Texture::Format::Coverage ? " one-channel"
                       : kind.format == Texture::Format::Blocks ? " in blocks"
                                                                : "",
                       sides, state.repeats ? " repeating" : "",
                       state.toTexture ? " into a texture" : "");
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

class FrameTimes {
public:
    static constexpr double kLongDraw = 15;  // ms, as the player would feel it

    // A frame counts in a moment that held as it began or as it ended. Memory counts from the
    // first frame of play to the last frame timed, whatever the scene.
    void Time(const std::function<void()>& frame) {
        const auto before = MomentsNow();
        const int reads = Picture::LateReads();
        const std::size_t states = Painter::StatesDrawn().size();
        const double cpu = CpuMilliseconds();
        const double time = MillisecondsOf(frame);
        const double cpuTime = CpuMilliseconds() - cpu;
        const GameManager* hub = GameManager::Existing();
        const bool playing = hub && hub->Player && ActiveScene().Age() > 0.5 && !InResults();
        const long resident = ResidentMiB();
        const ProbeFrame device = probe ? probe() : ProbeFrame{};
        // Up to the loading screen after the level, and not the level after it.
        const std::string& scene = ActiveScene().Name();
        if (!times_.empty() && (scene == scene_ || scene == SceneName::Loading)) {
            residentPeak_ = std::max(residentPeak_, resident);
            texturesPeak_ = std::max(texturesPeak_, device.textureBytes);
        }
        if (!playing) return;
        if (times_.empty()) scene_ = scene;
        times_.push_back(time);
        residentPeak_ = std::max(residentPeak_, resident);
        texturesPeak_ = std::max(texturesPeak_, device.textureBytes);
        // In play: while the player has the cat, and not through a show or the way out.
        if (hub->input && hub->input->inputAvailable) {
            residentInPlay_ = std::max(residentInPlay_, resident);
            texturesInPlay_ = std::max(texturesInPlay_, device.textureBytes);
            longestDraw_ = std::max(longestDraw_, device.longestDrawMs);
            mostDrawCpu_ = std::max(mostDrawCpu_, device.mostDrawCpuMs);
            longestCopy_ = std::max(longestCopy_, device.copyMs);
            const auto& drawn = Painter::StatesDrawn();
            for (std::size_t i = states; i < drawn.size(); ++i) {
                lateStates_.push_back(
                    fmt::format("{} at frame {}", Describe(drawn[i]), times_.size()));
            }
            // A call that waits for the device's threads to finish what it samples takes long with
            // little CPU of its own; one that builds drawing code takes long on its own thread.
            longDraws_ += std::max(device.longestDrawMs, device.copyMs) > kLongDraw;
            if (device.mostDrawCpuMs > kLongDraw) {
                buildingDraws_.push_back(
                    fmt::format("{:.1f} ms at frame {}{}", device.mostDrawCpuMs, times_.size(),
                                drawn.size() > states ? ", with a new state" : ""));
            }
        }
        lateReads_ += Picture::LateReads() - reads;
        const auto moments = before | MomentsNow();
        (moments[kSwitching] ? switchingCpu_ : otherCpu_).push_back(cpuTime);
        for (int moment = 0; moment < kMoments; ++moment) {
            if (!moments[moment]) continue;
            worst_[moment] = std::max(worst_[moment], time);
            ++counts_[moment];
        }
    }

    // With `details`, the CPU of switch frames, the memory, and what the probe saw.
    void Print(bool details) {
        if (times_.empty()) {
            fmt::print("no frame of play\n");
            return;
        }
        std::ranges::sort(times_);
        fmt::print("median {:.3f} ms, 99th percentile {:.3f} ms, worst {:.1f} ms (",
                   times_.at(times_.size() / 2), times_.at(times_.size() * 99 / 100),
                   times_.back());
        for (int moment = 0; moment < kMoments; ++moment) {
            fmt::print("{}{} {:.1f} in {}", moment ? ", " : "", kMomentNames[moment],
                       worst_[moment], counts_[moment]);
        }
        fmt::print("), {} pictures read as they were drawn, peak {} MiB\n", lateReads_, PeakMiB());
        if (!details) return;
        const double other = Median(otherCpu_);
        fmt::print(
            "    CPU a frame: switching {:.2f} ms against {:.2f} ms elsewhere ({:.2f} times)\n",
            Median(switchingCpu_), other, other > 0 ? Median(switchingCpu_) / other : 0);
        fmt::print("    resident: {} MiB in play, {} MiB to the end (+{})\n", residentInPlay_,
                   residentPeak_, residentPeak_ - residentInPlay_);
        if (!probe) return;
        fmt::print(
            "    textures: {:.1f} MiB in play, {:.1f} MiB to the end; {} programs at the end; "
            "longest draw call in play {:.1f} ms, the most CPU in one {:.1f} ms, the window's copy "
            "at most {:.1f} ms\n",
            static_cast<double>(texturesInPlay_) / (1 << 20),
            static_cast<double>(texturesPeak_) / (1 << 20), probe().programs, longestDraw_,
            mostDrawCpu_, longestCopy_);
        const auto list = [](const char* what, const std::vector<std::string>& items) {
            if (!items.empty()) fmt::print("    {}: {}\n", what, fmt::join(items, "; "));
        };
        list("ways of drawing first drawn in play", lateStates_);
        fmt::print(
            "    frames of play with a draw call over {:.0f} ms: {}, of which over that in CPU: "
            "{}\n",
            kLongDraw, longDraws_, buildingDraws_.size());
        list("draw calls over that in CPU", buildingDraws_);
    }

private:
    std::string scene_;  // of the first frame of play
    std::vector<double> times_;
    std::vector<double> switchingCpu_;
    std::vector<double> otherCpu_;
    std::array<double, kMoments> worst_{};
    std::array<int, kMoments> counts_{};
    int lateReads_ = 0;
    long residentInPlay_ = 0;
    long residentPeak_ = 0;
    long texturesInPlay_ = 0;
    long texturesPeak_ = 0;
    double longestDraw_ = 0;
    double mostDrawCpu_ = 0;
    double longestCopy_ = 0;
    std::vector<std::string> lateStates_;  // with the frame of play that first drew them
    int longDraws_ = 0;
    std::vector<std::string> buildingDraws_;
};

// The frames of a route's level, less its first half second, which passes behind black, and then
// those of the loading screen that it ends on, for the memory the next scene takes.
void TimeFrames(Playthrough& play, const std::string& route, bool draw) {
    constexpr float kAfter = 3;  // seconds, at most
    FrameTimes times;
    play.drawn = draw;
    play.aroundFrame = [&](const std::function<void()>& frame) { times.Time(frame); };
    RoutePlayer(play, false).Play(ReadRoute(route));
    for (int frame = play.FramesIn(kAfter); frame > 0 && ActiveScene().Name() == SceneName::Loading;
         --frame) {
        play.Step();
    }
    times.Print(draw);
}

// Drawn frames while the cat dies ten times over and comes back at a checkpoint.
void TimeDeaths(Playthrough& play, const std::string& scene) {
    play.BeginIn(scene, 3);
    for (int frame = 0; frame < 600; ++frame) Frame(true);  // while the pictures load
    FrameTimes times;
    for (int death = 0; death < 10; ++death) {
        GameManager::Instance().KillPlayer();
        for (int frame = 0; frame < 180; ++frame) times.Time([] { Frame(true); });
    }
    times.Print(false);
}

// The first round of each lets the caches fill.
void WatchGrowth(Playthrough& play, const std::string& scene) {
    play.BeginIn(scene, 3);
    for (int frame = 0; frame < 600; ++frame) Frame(true);  // while the pictures load
    const auto settle = [](int frames) {
        for (int frame = 1; frame <= frames; ++frame) Frame(frame % 60 == 0);
    };
    const auto repeat = [](const char* what, int count, const std::function<void()>& action) {
        for (int i = 0; i < 5; ++i) action();
        const long before = ResidentMiB();
        for (int i = 0; i < count; ++i) action();
        fmt::print("{} {}: {} to {} MiB; ", count, what, before, ResidentMiB());
    };
    repeat("deaths", 200, [&] {
        GameManager::Instance().KillPlayer();
        settle(180);
    });
    repeat("loads", 50, [&] {
        play.BeginIn(scene, 3);
        settle(60);
    });
    fmt::print("\n");
}

// The drawn frame under way in the window, and those in which the jump showed as pressed.
class PressWatch : public Component {
public:
    static inline std::int64_t drawn = 0;
    static inline std::vector<std::int64_t> shown;

    void OnTick() override {
        if (Input::Pressed(Control::Jump)) shown.push_back(drawn);
    }
};

// Called as SDL queues each event, which it does within the window's pump.
int NoteTakenIn(void* taken, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && !event->key.repeat &&
        event->key.keysym.scancode == SDL_SCANCODE_SPACE) {
        static_cast<std::vector<std::int64_t>*>(taken)->push_back(PressWatch::drawn);
    }
    return 1;
}

// Presses of the space bar in the window, made by someone else (tools/measure.sh) while it plays
// an empty scene as the game's own loop would: how many of them showed in the game frames of the
// drawn frame whose pump took them in.
void CountPresses(float seconds, float framesPerSecond) {
    LoadSceneNow("Presses", Node::Map({}));
    Object::Create()->Add<PressWatch>();
    std::vector<std::int64_t> taken;
    SDL_AddEventWatch(NoteTakenIn, &taken);
    FramePacer pacer(framesPerSecond);
    for (const auto frames = std::lround(seconds * framesPerSecond);
         PressWatch::drawn < frames && !Device::IsQuitRequested(); ++PressWatch::drawn) {
        ShowFrame(pacer.WaitForFrame());
    }
    SDL_DelEventWatch(NoteTakenIn, &taken);
    const auto& shown = PressWatch::shown;
    int onTime = 0;
    for (size_t press = 0; press < std::min(taken.size(), shown.size()); ++press) {
        onTime += shown[press] == taken[press];
    }
    fmt::print("{} of {} presses showed in the drawn frame that took them in ({} showed)\n", onTime,
               taken.size(), shown.size());
}

int Measure(const PlaytestOptions& options) {
    const auto& words = options.operands;
    const std::string what = words.empty() ? "" : words[0];
    if (words.size() != (what == "blind" ? 3 : 2)) throw UsageError(kUsage);
    PlaytestOptions shown = options;
    shown.show |= what == "presses";
    Playthrough play(shown);
    if (what == "load") {
        fmt::print("{:.0f} ms\n", MillisecondsOf([&] { LoadSceneNow(words[1]); }));
    } else if (what == "frames" || what == "drawn") {
        TimeFrames(play, words[1], what == "drawn");
    } else if (what == "deaths") {
        TimeDeaths(play, words[1]);
    } else if (what == "growth") {
        WatchGrowth(play, words[1]);
    } else if (what == "presses") {
        const auto seconds = ParseNumber<float>(words[1]);
        if (!seconds || *seconds <= 0) throw UsageError(kUsage);
        CountPresses(*seconds, options.fps);
    } else if (what == "pace") {
        MeasurePace(play, words[1]);
    } else if (what == "blind") {
        const auto checkpoint = ParseNumber<int>(words[2]);
        if (!checkpoint || *checkpoint < 0) throw UsageError(kUsage);
        MeasureBlindRun(play, words[1], *checkpoint);
    } else {
        throw UsageError(kUsage);
    }
    return 0;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::Measure);
}
