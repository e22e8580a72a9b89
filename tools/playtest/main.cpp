// The whole game, played from a text file in place of a person. See docs/playtest.md.

#include <fmt/core.h>

#include "route_player.h"

namespace talvoro {
namespace {

int Play(const PlaytestOptions& options) {
    const std::vector<RouteStep> route = ReadRoute(options.route);
    Playthrough play(options);
    RoutePlayer player(play, options.noSwitch);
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

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return talvoro::Play(talvoro::PlaytestOptions::Parse(arguments));
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return dynamic_cast<const talvoro::UsageError*>(&error) ? 2 : 1;
}
