/*
 * Times a frame step after all objects are destroyed, as a baseline for frames with content.
 */
#include <benchmark/benchmark.h>

#include "engine/frame.h"
#include "engine/scene/scenes.h"

namespace talvoro {
namespace {

void EmptyFrame(benchmark::State& state) {
    DestroyEverything();
    for (auto _ : state) StepFrame(1.0f / 60);
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
