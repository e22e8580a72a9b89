#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/device/input.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

// For every 100 units, 300 swaying plants in each world on top of the scattered dressing; and 20
// moving hazards in each, just out of the cat's reach. Nothing is streamed: all of it is there.
constexpr auto kStretch = R"(
set: {{chapter: wood, length: {}}}
children:
  - use: level/rig
    with: {{sceneNum: 1}}
  - use: scenery/backdrop
  - use: scenery/dressing
  - use: level/worlds
    children:
      - use: level/block
        with: {{width: $length}}
      - use: level/checkpoint
        at: [45, 0]
      - use: dressing/grass
        repeat: =$length * 3
        at: [=$i / 3, 0]
        with: {{kind: low, order: 200}}
      - use: hazards/sliding_spikes
        repeat: 20
        at: [=30 + $i * 2, 7]
        with: {{by: [0, 3]}}
)";

// A whole frame, without drawing, while the cat runs and jumps through the plants. The argument is
// the length of the ground. The budget: 0.25 ms at 100, and 1.3 times that figure at 1000.
void FrameOfAMeadow(benchmark::State& state) {
    constexpr float kFrame = 1.0f / 60;
    LoadSceneNow("Meadow", Node::Parse(fmt::format(kStretch, state.range(0)), "meadow"));
    for (int frame = 0; frame < 300; ++frame) StepFrame(kFrame);
    int frame = 0;
    for (auto _ : state) {
        const bool outward = frame % 240 < 120;
        Input::Feed(Control::Right, outward);
        Input::Feed(Control::Left, !outward);
        Input::Feed(Control::Jump, frame % 120 < 5);
        StepFrame(kFrame);
        ++frame;
    }
    for (const Control held : {Control::Right, Control::Left, Control::Jump}) {
        Input::Feed(held, false);
    }
    DestroyEverything();
}
BENCHMARK(FrameOfAMeadow)->Arg(100)->Arg(1000)->Iterations(12000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace talvoro
