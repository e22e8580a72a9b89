// Pictures a level along its length, in both worlds, without playing it. See docs/playtest.md.

#include <fmt/core.h>

#include "engine/device/parse_number.h"
#include "engine/scene/scenes.h"
#include "framework/game/check_point.h"
#include "sightseeing.h"

namespace talvoro {
namespace {

constexpr char kUsage[] =
    "usage: survey SCENE X0 X1 STEP Y|auto DIR [ZOOM] [--size 960x540] [--difficulty easy|normal]";

constexpr float kViewAboveCheckpoint = 2.5f;

float Number(const std::string& word) {
    const auto number = ParseNumber<float>(word);
    if (!number) throw UsageError(kUsage);
    return *number;
}

// The height of the line through the checkpoints.
float HeightAt(float x) {
    std::optional<Vec3> left;
    std::optional<Vec3> right;
    for (const Ref<CheckPoint>& point : FindAll<CheckPoint>()) {
        const Vec3 at = point->respawnPoint ? point->respawnPoint->Position() : point->Position();
        // A checkpoint exactly at x counts as left, so with both sides found the span between them
        // is never zero.
        auto& side = at.x <= x ? left : right;
        if (!side || std::abs(at.x - x) < std::abs(side->x - x)) side = at;
    }
    // Beyond the first or last checkpoint the height stays level with the nearest one; with no
    // checkpoints it is 0.
    if (!left || !right) return left.value_or(right.value_or(Vec3{})).y;
    // Between checkpoints at (10, 2) and (20, 6), x = 15 gives 4.
    return Lerp(left->y, right->y, Progress(x - left->x, right->x - left->x));
}

int Survey(const PlaytestOptions& options) {
    const auto& words = options.operands;
    if (words.size() != 6 && words.size() != 7) throw UsageError(kUsage);
    const float from = Number(words[1]);
    const float to = Number(words[2]);
    const float step = Number(words[3]);
    const bool followsCheckpoints = words[4] == "auto";
    // With "auto" this is an offset added to the checkpoint line at each stop; otherwise it is the
    // camera's height itself.
    const float height = followsCheckpoints ? kViewAboveCheckpoint : Number(words[4]);
    const float zoom = words.size() == 7 ? Number(words[6]) : 1;
    // A step of zero or less would never carry the loop below past `to`.
    if (step <= 0 || zoom <= 0) throw UsageError(kUsage);

    Playthrough play(options);
    Sightseeing tour(play, words[0], 0);
    tour.Zoom(zoom);

    // The world is the outer loop, so the level switches once between the two passes and not at
    // every stop.
    for (const bool outside : {true, false}) {
        for (int stop = 0; from + stop * step <= to; ++stop) {
            // Multiplied out from the start, so rounding does not build up: 0 to 10 by 4 stops at
            // 0, 4 and 8.
            const float x = from + stop * step;
            tour.Look({x, height + (followsCheckpoints ? HeightAt(x) : 0)}, outside);
            // The stop number leads the name, so files sort along the level and stay distinct when
            // x rounds alike: 002_x8_outside.png.
            play.Shoot(fmt::format("{}/{:03}_x{:.0f}_{}.png", words[5], stop, x,
                                   outside ? "outside" : "inside"));
        }
    }
    return 0;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::Survey);
}
