#include "cat/controller/rock_escape.h"

#include "engine/physics/queries.h"
#include "framework/game/layer_name.h"

namespace talvoro {
namespace {

constexpr Vec2 kBodySize{1, 0.7f};
constexpr Vec2 kBodyMiddle{0, 0.1f};
constexpr float kStride = 0.2f;
constexpr int kShallowStrides = 8;
constexpr int kMostStrides = 200;

}  // namespace

// Searches outward from the root in strides of 0.2, testing at each stop whether a box the size of
// the body fits clear of the ground. Zero means that no move is needed, or that no room was found.
Vec2 WayOutOfRock(Vec2 root) {
    static const LayerMask kRock = LayerMask::Of({LayerName::Ground});
    if (!CastRay(root, {}, 0, kRock)) return {};
    const auto fits = [root](Vec2 way, int strides) {
        const Vec2 middle = root + kBodyMiddle + way * (kStride * static_cast<float>(strides));
        return !CastBox(middle, kBodySize, 0, {}, 0, kRock);
    };
    // Room straight up within 1.6 units counts as close under a surface.
    for (int strides = 1; strides <= kShallowStrides; ++strides) {
        if (fits({0, 1}, strides)) return {};
    }
    // The ways that rise a little get it over a floor that slopes.
    constexpr Vec2 kWays[] = {{0, 1}, {-1, 0}, {1, 0}, {-0.9f, 0.45f}, {0.9f, 0.45f}, {0, -1}};
    for (int strides = 1; strides <= kMostStrides; ++strides) {
        // Distance grows in the outer loop, so nearer room wins; at equal distance the earlier way
        // does.
        for (const Vec2 way : kWays) {
            if (fits(way, strides)) return way * (kStride * static_cast<float>(strides));
        }
    }
    return {};
}

}  // namespace talvoro
