#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/device/files.h"
#include "game.h"

// The benchmarks run in the whole game, with a save folder of their own.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("talvoro-benchmarks-" + std::to_string(getpid()));
    talvoro::Files::SetDataDirectory(scratch / "data");
    {
        const talvoro::Game game(1);
        benchmark::RunSpecifiedBenchmarks();
    }
    std::filesystem::remove_all(scratch);
}
