#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

#include "cat/camera/camera_controller.h"
#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/color_effects.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepFrame(1.0f / 60);
}

// In seconds of all threads together, since a software renderer spreads its work.
double CpuTimeOf(const std::function<void()>& draw) {
    const std::clock_t start = std::clock();
    draw();
    FinishDrawing();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The yardstick: one blended, textured layer over the whole screen.
void DrawLayers() {
    constexpr int kLayers = 8;
    static Texture texture(1024, 512);
    DrawOnScreen([&](Painter& painter) {
        for (int layer = 0; layer < kLayers; ++layer) {
            painter.DrawQuad({{0, 0}, painter.TargetSize()}, {{0, 0}, {1, 1}}, {}, {&texture});
        }
    });
}

// The median of a drawing's cost in layers, each time beside a drawing of layers, so that what
// else the machine is doing weighs on both alike. Also gives the median time of a layer.
double LayersOf(const std::function<void()>& draw, double* layerSeconds = nullptr) {
    constexpr int kRounds = 11;
    std::array<double, kRounds> ratios{};
    std::array<double, kRounds> layers{};
    for (int round = 0; round < kRounds; ++round) {
        const double time = CpuTimeOf(draw);
        layers[round] = CpuTimeOf(DrawLayers) / 8;
        ratios[round] = time / layers[round];
    }
    std::ranges::sort(ratios);
    std::ranges::sort(layers);
    if (layerSeconds) *layerSeconds = layers[kRounds / 2];
    return ratios[kRounds / 2];
}

void FrameOfIdleSprites(benchmark::State& state) {
    DestroyEverything();
    const Ref<Object> eye = Object::Create();
    eye->SetPosition({0, 0, -40});
    eye->Add<Camera>();
    Random random;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Object> object = Object::Create();
        object->SetPosition(
            {random.Range(60.f, 1000.f), random.Range(-20.f, 20.f), random.Range(0.f, 100.f)});
        object->Add<Sprite>([](Sprite& sprite) { sprite.size = {2, 2}; });
    }
    StepFrame(1.0f / 60, true);
    for (auto _ : state) StepFrame(1.0f / 60, true);
}
BENCHMARK(FrameOfIdleSprites)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The camera's effects as the dearest look sets them, for one frame's drawing.
double WithAllEffects(const std::function<double()>& measure) {
    const GameManager& hub = GameManager::Instance();
    Bloom& bloom = *hub._cameraController->Get<Bloom>();
    ToneMapping& tone = *hub._cameraController->Get<ToneMapping>();
    const float intensity = std::exchange(bloom.intensity, 1.f);
    const ToneCurve curve = std::exchange(tone.remapCurve, ToneCurve{.slopes = {0.8f, 0.8f}});
    const double time = measure();
    bloom.intensity = intensity;
    tone.remapCurve = curve;
    return time;
}

// Drawn frames at each checkpoint of a level, in both worlds and along the dissolve of the world
// switch between them, all with every effect on; the counters give the dearest, in layers.
void DrawnLevel(benchmark::State& state, const std::string& scene) {
    if (!SceneExists(scene)) return state.SkipWithError("there is no such scene");
    const auto measure = [&](const char* name) {
        double layer = 0;
        double& worst = state.counters[name].value;
        worst = std::max(worst, WithAllEffects([&] { return LayersOf(DrawFrame, &layer); }));
        state.counters["layer_ms"] = layer * 1000;
    };
    for (auto _ : state) {
        for (std::size_t point = 0, count = 1; point < count; ++point) {
            StorageLoadAndSave::SetNextSaveID(scene, static_cast<int>(point));
            LoadSceneNow(scene);
            const GameManager& hub = GameManager::Instance();
            count = hub.checkPointControl->checkPoints().size();
            Play(240);
            for (int draw = 0; draw < 20; ++draw) CpuTimeOf(DrawFrame);  // lets the pictures load
            measure("outside");
            hub.ChangeWorldScript->SwitchWorld();
            for (int step = 0; step < 4; ++step) {  // the dissolve lasts 36 frames
                Play(step == 0 ? 2 : 9);
                measure("switching");
            }
            Play(80);
            measure("inside");
        }
    }
}

// A chapter's backdrop alone, in layers.
void DrawnBackdrop(benchmark::State& state, const std::string& chapter) {
    const std::string scene = "{set: {chapter: " + chapter +
                              "}, children: [{use: scenery/backdrop}, {name: Eye, Camera: {}}]}";
    LoadSceneNow("Backdrop", Node::Parse(scene, "the benchmark's scene"));
    for (auto _ : state) {
        for (const auto& [world, y] : {std::pair{"outside", 0}, std::pair{"inside", -500}}) {
            FindObject("Eye")->SetPosition({100, y, -40});
            Play(1);
            state.counters[world] = LayersOf(DrawFrame);
        }
    }
}

const bool kRegistered = [] {
    for (const std::string chapter : {"wood", "marsh", "deep", "frost", "kiln", "dawn"}) {
        benchmark::RegisterBenchmark(("DrawnBackdrop/" + chapter).c_str(), DrawnBackdrop, chapter)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (const char* scene :
         {"Level1_Box1", "Level1", "Level2", "Level2_2", "Level3", "Level4", "Level5"}) {
        benchmark::RegisterBenchmark((std::string("DrawnLevel/") + scene).c_str(), DrawnLevel,
                                     scene)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace talvoro
