#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "game.h"

namespace talvoro {
namespace {

constexpr char kUsage[] = R"(usage: talvoro [--window WIDTHxHEIGHT]

  --window 1280x720   play in a window of that size instead of on the whole screen
  --help              show this text
)";

int Play(std::optional<PixelSize> windowSize) try {
    Window::Open(kGameTitle, windowSize);
    if (!Mixer::Open()) Log("There is no sound card; playing silently.");
    Game game(std::random_device{}());
    game.Begin();
    RunMainLoop();
    game.Quit();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "talvoro: %s\n", error.what());
    return 1;
}

int Main(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return Play(std::nullopt);
    if (arguments.size() == 2 && arguments[0] == "--window") {
        if (const auto size = PixelSize::Parse(arguments[1])) return Play(size);
    }
    const bool asked = arguments[0] == "--help" || arguments[0] == "-h";
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::Main({argv + 1, argv + argc});
}
