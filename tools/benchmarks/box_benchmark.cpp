#include <benchmark/benchmark.h>

#include "engine/device/input.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

// A whole frame of a finished box, without drawing, while the cat runs to and fro and jumps.
void FrameOfABox(benchmark::State& state) {
    constexpr float kFrame = 1.0f / 60;
    LoadSceneNow("Level1_Box1");
    for (int frame = 0; frame < 180; ++frame) StepFrame(kFrame);
    int frame = 0;
    for (auto _ : state) {
        const bool outward = frame % 240 < 120;
        Input::Feed(Control::Right, outward);
        Input::Feed(Control::Left, !outward);
        Input::Feed(Control::Jump, frame % 80 < 20);
        StepFrame(kFrame);
        ++frame;
    }
    for (const Control held : {Control::Right, Control::Left, Control::Jump})
        Input::Feed(held, false);
    DestroyEverything();
}
BENCHMARK(FrameOfABox)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
