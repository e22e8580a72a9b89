/*
 * Times physics queries and idle frames in a generated level. Both benchmarks build the same kind
 * of level first, outside the timed loop, and differ in what they then repeat: casts alone, or
 * whole frame steps.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "engine/physics/volumes.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Rolling ground 1,000 long, with that many blocks above it and as many triggers.
void MakeLevel(int blocks) {
    DestroyEverything();
    Object::Create()->Add<PolygonCollider>([](PolygonCollider& ground) {
        // Steps of 2 give 501 surface points from left to right.
        for (float x = 0; x <= 1000; x += 2) ground.points.emplace_back(x, std::sin(x / 9) / 4);
        // The right bottom corner comes first, so that the outline goes on round instead of
        // crossing itself.
        ground.points.insert(ground.points.end(), {{1000, -20}, {0, -20}});
    });
    Random random;
    for (int i = 0; i < blocks; ++i) {
        const Ref<Object> block = Object::Create();
        block->SetPosition({random.Range(0.0f, 1000.0f), random.Range(1.0f, 60.0f), 0});
        block->Add<BoxCollider>();
        block->Add<BoxVolume>([](BoxVolume& volume) { volume.isTrigger = true; });
    }
    // Steps a few frames here, so that the first ones after building aren't timed.
    for (int frame = 0; frame < 3; ++frame) StepFrame(1.0f / 60);
}

// What the cat asks in a frame: 22 ground rays and 8 shape casts.
void CatCasts(benchmark::State& state) {
    MakeLevel(4000);
    const LayerMask all = LayerMask::All();
    float x = 0;
    for (auto _ : state) {
        // Moves on a little each time, so that the casts meet different blocks; past 990 it
        // returns to 10, which keeps it over the ground.
        x = x < 990 ? x + 0.085f : 10;
        // The same formula as the ground's points, plus 0.3 to stand above it.
        const Vec2 root(x, std::sin(x / 9) / 4 + 0.3f);
        for (int ray = 0; ray < 22; ++ray) {
            // The rays fan out from 0.4 left of the root to 0.44 right of it (21 * 0.04 - 0.4).
            const Vec2 from = root + Vec2(static_cast<float>(ray) * 0.04f - 0.4f, 0.2f);
            benchmark::DoNotOptimize(CastRay(from, {0, -1}, 1.4f, all));
        }
        // Two directions with four casts each make the eight shape casts.
        for (const float way : {-1.0f, 1.0f}) {
            benchmark::DoNotOptimize(CastBox(root, {0.8f, 0.01f}, 0, {0, way}, 10, all));
            benchmark::DoNotOptimize(CastBox(root, {0.005f, 0.15f}, 5, {way, 0}, 0.5f, all));
            benchmark::DoNotOptimize(CastBox(root, {0.01f, 0.4f}, 0, {way, 0}, 3, all));
            benchmark::DoNotOptimize(CastCircle(root, 0.05f, {way, 0}, 10, all));
        }
    }
}
BENCHMARK(CatCasts)->Unit(benchmark::kMicrosecond);

void FrameOfIdleColliders(benchmark::State& state) {
    MakeLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) StepFrame(1.0f / 60);
}
// With 0 only the ground is left, a baseline for the 20,000 blocks.
BENCHMARK(FrameOfIdleColliders)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvoro
