#include <benchmark/benchmark.h>

#include "engine/core/game_frames.h"
#include "engine/device/input.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

// A whole drawn frame of a finished box, without drawing, while the cat runs to and fro and
// jumps. The argument is how many game frames it stands for: 1 on time, more when it is late, and
// 20 after a stall.
void FrameOfABox(benchmark::State& state) {
    const auto late = static_cast<float>(state.range(0));
    LoadSceneNow("Level1_Box1");
    for (int frame = 0; frame < 180; ++frame) PlayFrame(kGameFrame);
    int frame = 0;
    for (auto _ : state) {
        const bool outward = frame % 240 < 120;
        Input::Feed(Control::Right, outward);
        Input::Feed(Control::Left, !outward);
        Input::Feed(Control::Jump, frame % 80 < 20);
        PlayFrame(late * kGameFrame);
        ++frame;
    }
    for (const Control held : {Control::Right, Control::Left, Control::Jump})
        Input::Feed(held, false);
    DestroyEverything();
}
BENCHMARK(FrameOfABox)->Arg(1)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
