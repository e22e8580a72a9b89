/*
 * Times the cat's own updates by calling its parts directly, in a fixed order, instead of stepping
 * whole frames.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "cat/controller/cat.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

// The cat's steps alone, as it runs to and fro and jumps.
void CatSteps(benchmark::State& state) {
    LoadSceneNow("Level1_Box1");
    for (int frame = 0; frame < 10; ++frame) StepFrame(1.0f / 60);
    PlayerControl& cat = *GameManager::Instance().Player;
    // Taken after loading, so the counter holds the total over the timed iterations alone.
    const std::size_t before = Allocations();
    int frame = 0;
    for (auto _ : state) {
        // Turns round every 90 iterations: 1 to 89 go right, 90 to 179 left.
        cat.SetMove(++frame / 90 % 2 == 0 ? 1 : -1);
        if (frame % 150 == 0) cat.jumpProc->ForceJump(7, 1, false);
        cat.OnTick();
        cat.groundDct->OnTick();
        cat.animator->OnTick();
        cat.moveProc->OnLateTick();
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(CatSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
