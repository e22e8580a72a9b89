/*
 * Starts the game from the command line: it answers a request for help, turns the other arguments
 * into options and plays with them. Reading the options yields either a full set or a message, so
 * no display or window is opened until the whole command line has been accepted. Playing opens the
 * display, sound and game in that order, begins the first scene, opens the window and then runs
 * the main loop. The exit status is 0 after help or a finished game, 1 after an exception and 2
 * for arguments that can't be taken.
 */
#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/app/main_loop.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/render/drawing.h"
#include "framework/save/global_config.h"
#include "game.h"

namespace talvoro {
namespace {

constexpr char kUsage[] = R"(usage: talvoro [--window WIDTHxHEIGHT] [--debug on|off]

  --window 1280x720   play in a window of that size instead of on the whole screen
  --debug on          switch the debug menu (F1 in a level) and the debug log on the terminal
                      on, until they are switched off
  --help              show this text
)";

struct Options {
    std::optional<PixelSize> windowSize;
    // Empty is not the same as off: without the option, Play leaves the stored switch as it is.
    std::optional<bool> debug;
};

// The options, or why they can't be taken.
std::variant<Options, std::string> ReadOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    // Arguments go in pairs, so i stands on a name: in "--debug on --window 1280x720" the names
    // are at 0 and 2. A repeated option replaces the earlier one.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name != "--window" && name != "--debug")
            return fmt::format("there is no option \"{}\"", name);
        if (i + 1 == arguments.size()) return fmt::format("{} needs a value", name);
        const std::string_view value = arguments[i + 1];
        if (name == "--window") {
            options.windowSize = PixelSize::Parse(value);
            if (!options.windowSize) {
                return fmt::format("--window {}: a size is WIDTHxHEIGHT, each {} to {} pixels",
                                   value, PixelSize::kSmallest, PixelSize::kLargest);
            }
        } else if (value == "on" || value == "off") {
            options.debug = value == "on";
        } else {
            return fmt::format("--debug {}: it is on or off", value);
        }
    }
    return options;
}

int Play(const Options& options) try {
    Window::OpenDisplay(options.windowSize);
    if (!Mixer::Open()) Log("There is no sound card; playing silently.");
    Game game(std::random_device{}());
    Window::WhenLost([&game](const std::string& why) {
        game.Quit();
        std::fprintf(stderr, "talvoro: %s\n", why.c_str());
    });
    // This goes before the check of the stored switch below, so that the option already decides
    // this run's log level.
    if (options.debug) GlobalConfig::SetDebugEnable(*options.debug);
    // The debug log is for whoever switched the debug menu on.
    if (GlobalConfig::GetConfig().debug) SetLogThreshold(LogLevel::Info);
    // The first scene needs no window until it is drawn. Opening one takes long, so the scene's
    // pictures are read meanwhile.
    game.Begin();
    ReadAheadInView();
    Window::Open(kGameTitle, options.windowSize);
    RunMainLoop();
    game.Quit();
    Window::WhenLost({});  // it has quit already
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "talvoro: %s\n", error.what());
    return 1;
}

int Main(const std::vector<std::string_view>& arguments) {
    // Help has to be answered first, because ReadOptions doesn't know --help and would refuse it.
    if (AnswerHelp(arguments, kUsage)) return 0;
    const auto options = ReadOptions(arguments);
    if (const auto* read = std::get_if<Options>(&options)) return Play(*read);
    std::fprintf(stderr, "talvoro: %s\n\n%s", std::get<std::string>(options).c_str(), kUsage);
    return 2;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::Main({argv + 1, argv + argc});
}
