// The figures of the whole game that tools/measure.sh prints.

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bitset>
#include <chrono>

#include "../playtest/route_player.h"
#include "engine/frame.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "framework/game/change_world.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_manager.h"
#include "pace.h"

namespace talvoro {
namespace {

constexpr char kUsage[] =
    "usage: measure load SCENE | frames ROUTE | drawn ROUTE | deaths SCENE | growth SCENE |\n"
    "               pace ROUTE | blind SCENE CHECKPOINT";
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

class FrameTimes {
public:
    // A frame counts in a moment that held as it began or as it ended.
    void Time(bool draw) {
        const auto before = MomentsNow();
        const int reads = Picture::LateReads();
        const double time = MillisecondsOf([draw] { Frame(draw); });
        const GameManager* hub = GameManager::Existing();
        if (!hub || !hub->Player || ActiveScene().Age() <= 0.5) return;
        times_.push_back(time);
        lateReads_ += Picture::LateReads() - reads;
        const auto moments = before | MomentsNow();
        for (int moment = 0; moment < kMoments; ++moment) {
            if (!moments[moment]) continue;
            worst_[moment] = std::max(worst_[moment], time);
            ++counts_[moment];
        }
    }

    void Print() {
        std::ranges::sort(times_);
        fmt::print("median {:.3f} ms, 99th percentile {:.3f} ms, worst {:.1f} ms (",
                   times_.at(times_.size() / 2), times_.at(times_.size() * 99 / 100),
                   times_.back());
        for (int moment = 0; moment < kMoments; ++moment) {
            fmt::print("{}{} {:.1f} in {}", moment ? ", " : "", kMomentNames[moment],
                       worst_[moment], counts_[moment]);
        }
        fmt::print("), {} pictures read as they were drawn, peak {} MiB\n", lateReads_, PeakMiB());
    }

private:
    std::vector<double> times_;
    std::array<double, kMoments> worst_{};
    std::array<int, kMoments> counts_{};
    int lateReads_ = 0;
};

// The frames of a route's level, less its first half second, which passes behind black.
void TimeFrames(Playthrough& play, const std::string& route, bool draw) {
    FrameTimes times;
    play.stepFrame = [&] { times.Time(draw); };
    RoutePlayer(play, false).Play(ReadRoute(route));
    times.Print();
}

// Drawn frames while the cat dies ten times over and comes back at a checkpoint.
void TimeDeaths(Playthrough& play, const std::string& scene) {
    play.BeginIn(scene, 3);
    for (int frame = 0; frame < 600; ++frame) Frame(true);  // while the pictures load
    FrameTimes times;
    for (int death = 0; death < 10; ++death) {
        GameManager::Instance().KillPlayer();
        for (int frame = 0; frame < 180; ++frame) times.Time(true);
    }
    times.Print();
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

int Measure(const PlaytestOptions& options) {
    const auto& words = options.operands;
    const std::string what = words.empty() ? "" : words[0];
    if (words.size() != (what == "blind" ? 3 : 2)) throw UsageError(kUsage);
    SetLogThreshold(LogLevel::Warning);
    Playthrough play(options);
    if (what == "load") {
        fmt::print("{:.0f} ms\n", MillisecondsOf([&] { LoadSceneNow(words[1]); }));
    } else if (what == "frames" || what == "drawn") {
        TimeFrames(play, words[1], what == "drawn");
    } else if (what == "deaths") {
        TimeDeaths(play, words[1]);
    } else if (what == "growth") {
        WatchGrowth(play, words[1]);
    } else if (what == "pace") {
        MeasurePace(play, words[1]);
    } else if (what == "blind") {
        MeasureBlindRun(play, words[1], std::stoi(words[2]));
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
