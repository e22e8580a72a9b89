// The whole game, played from a text file in place of a person. See docs/playtest.md.

#include <fmt/core.h>

#include "route_player.h"

namespace talvoro {
namespace {

constexpr char kUsage[] =
    R"(usage: playtest ROUTE [--saves DIR] [--size 960x540] [--fps 60] [--seed 1] [--language en]
                      [--difficulty easy|normal] [--no-switch] [--retry] [--trace FILE]
                      [--show] [--debug on|off])";

// What is thrown before the try below, such as a usage error, goes on to RunTool, which prints it
// without a place or fields.
int Play(const PlaytestOptions& options) {
    if (options.operands.size() != 1) throw UsageError(kUsage);
    const std::vector<RouteStep> route = ReadRoute(options.operands[0]);
    Playthrough play(options);
    RoutePlayer player(play, options.noSwitch);
    if (options.retry) {
        if (route.empty() || route.front().kind != RouteStep::Kind::Scene)
            throw UsageError("--retry needs a route that begins in a scene");
        player.RetryEveryStretch(route.front().name);
    }
    // The game and the player are made outside the try, so both are still alive when a handler
    // asks for the place and the fields.
    const auto report = [&](std::string_view kind, const std::exception& error) {
        fmt::print(stderr, "{}\n  {}: {}\n  {}\n", player.Place(), kind, error.what(),
                   FieldsAsJson());
        return 1;
    };
    try {
        player.Play(route);
        return 0;
    } catch (const PlayFailure& failure) {
        return report("the route failed", failure);
    } catch (const std::exception& error) {
        return report("error", error);
    }
}

}  // namespace
}  // namespace talvoro

// The program's own name is skipped. The exit code is 0 for a route played to its end, 1 for a
// failure and 2 for wrong usage.
int main(int argc, char** argv) {
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::Play);
}
