/*
 * Checks how a block's outline is cut where it meets other ground, and what is then drawn there.
 * CutOutline turns a polygon into corners, guided by a predicate for covered points, and
 * TerrainChunk builds the rim from them. Encloses is tested separately on a plain polygon.
 */
#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "engine/render/terrain_chunk.h"

namespace talvoro {
namespace {

// A block of ground whose right side meets other ground, which covers everything right of x = 0.
const std::vector<Vec2> kBlock{{-10, 0}, {0, 0}, {0, -10}, {-10, -10}};
bool RightOfTheJoint(Vec2 point) {
    return point.x > 0;
}

// The lit rim of the block's sides, away from its top and bottom.
std::vector<Vec2> RimDown(const CoveredFn& covered) {
    static const Picture fill{.name = "fill", .area = {{0, 0}, {4, 4}}};
    const TerrainLook look{.fill = &fill, .rim = {1, 1, 1}, .shadow = {0, 0, 0}};
    const std::vector<TerrainCorner> outline = CutOutline(kBlock, 0.4f, covered);
    std::vector<Vec2> rim;
    // Nine 8 by 8 chunks span -16 to 8 on both axes, so the block's right side at x = 0 lies
    // inside them, not on their outer border.
    for (float x = -16; x <= 0; x += 8) {
        for (float y = -16; y <= 0; y += 8) {
            const TerrainChunk chunk(outline, look, {{x, y}, {x + 8, y + 8}});
            for (const Vertex& vertex : chunk.layers[TerrainChunk::Rim].vertices) {
                if (std::abs(vertex.position.y + 5) < 4) rim.push_back(Vec2(vertex.position));
            }
        }
    }
    return rim;
}

TEST(TerrainJoin, TheSideUnderOtherGroundIsStraightAndUndrawn) {
    const std::vector<TerrainCorner> outline = CutOutline(kBlock, 0.4f, RightOfTheJoint);
    int buried = 0;
    bool leftIsRough = false;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const TerrainCorner& corner = outline[i];
        // The flag on a corner describes the edge to the next corner. Comparing with 0 exactly
        // means any roughening of the joint fails the test.
        const bool onTheJoint = corner.at.x == 0 && outline[i + 1].at.x == 0;
        EXPECT_EQ(corner.buried, onTheJoint) << "at " << corner.at.x << ", " << corner.at.y;
        buried += corner.buried;
        leftIsRough = leftIsRough || (corner.at.x != -10 && corner.at.y < 0 && corner.at.y > -10 &&
                                      corner.at.x < -5);
    }
    EXPECT_GT(buried, 3);
    EXPECT_TRUE(leftIsRough);

    const auto nearTheJoint = [](Vec2 at) { return at.x > -1; };
    // Without cover the rim reaches the joint, so the next check can't pass merely because no rim
    // is drawn.
    EXPECT_TRUE(std::ranges::any_of(RimDown({}), nearTheJoint));
    EXPECT_FALSE(std::ranges::any_of(RimDown(RightOfTheJoint), nearTheJoint));
    EXPECT_TRUE(std::ranges::any_of(RimDown(RightOfTheJoint), [](Vec2 at) { return at.x < -9; }));
}

TEST(TerrainJoin, EnclosesFollowsTheOutline) {
    // A U shape: (2, 3) is within its bounds but in the gap between the arms.
    const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
    EXPECT_TRUE(Encloses(notched, {0.5f, 3}));
    EXPECT_TRUE(Encloses(notched, {2, 0.5f}));
    EXPECT_FALSE(Encloses(notched, {2, 3}));
    EXPECT_FALSE(Encloses(notched, {5, 0.5f}));
}

}  // namespace
}  // namespace talvoro
