/*
 * Times frames of small scenes that are written inline as YAML, each benchmark passing its own
 * objects to one shared function.
 */
#include <benchmark/benchmark.h>

#include "engine/components.h"
#include "engine/core/node.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

// A frame, without drawing, of a camera and these objects.
void Frame(benchmark::State& state, const std::string& objects) {
    RegisterEngineComponents();
    // The objects are pasted into a flow list, so several of them must be separated by commas.
    const std::string scene = "children: [{at: [0, 0, -40], Camera: {}}, " + objects + "]";
    LoadSceneNow("Motion", Node::Parse(scene, "benchmark"));
    // Ten untimed frames keep the first steps after loading out of the result.
    for (int frame = 0; frame < 10; ++frame) StepFrame(1.0f / 60);
    for (auto _ : state) StepFrame(1.0f / 60);
}

BENCHMARK_CAPTURE(Frame, TheCatIdling, "{Animator: {graph: cat}, children: [{use: cat/model}]}")
    ->Unit(benchmark::kMicrosecond);

// The camera stands at x 0 and the objects from about 50 on. The comma that ends the first literal
// separates the two items.
BENCHMARK_CAPTURE(Frame, SwayingAndFirefliesOffScreen,
                  "{repeat: 5000, at: [=$i + 50, 0], Sprite: {size: 1}, Sway: {angle: 5}},"
                  "{repeat: 500, at: [=$i + 50, 0], use: effects/fireflies}")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(Frame, AnimatorsOffScreen,
                  "{repeat: 500, at: [=$i + 50, 0], Sprite: {size: 1}, Animator: {graph:"
                  " {length: 1, loop: true, pose: {.: {y: [0, 1], angle: {wave: 5}}}}}}")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
