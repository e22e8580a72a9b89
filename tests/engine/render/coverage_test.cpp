#include "engine/render/coverage.h"

#include <gtest/gtest.h>

namespace talvoro {
namespace {

constexpr float kCell = Coverage::kCell;

// Two triangles over a rectangle of pixels, by drawing `by`.
void AddRect(Coverage& coverage, const Rect& area, int by) {
    const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    const int triangles[] = {0, 1, 2, 0, 3, 2};  // wound either way
    coverage.Gather(corners, triangles);
    coverage.Mark(by);
}

TEST(Coverage, HidesOnlyWhatLaterOpaqueTrianglesWhollyCover) {
    Coverage coverage;
    coverage.Reset({200, 100});
    AddRect(coverage, {{0, 0}, {8 * kCell, 100}}, 5);

    EXPECT_TRUE(coverage.Hides({{10, 10}, {60, 90}}, 4));
    EXPECT_FALSE(coverage.Hides({{10, 10}, {60, 90}}, 5)) << "nor what it draws itself";
    EXPECT_FALSE(coverage.Hides({{100, 10}, {140, 20}}, 0)) << "it reaches only to 128";
    // The cell at the top edge reaches past the target, beyond what was covered.
    EXPECT_FALSE(coverage.Hides({{10, 90}, {20, 99}}, 0));

    // A cell that a triangle only crosses stays open, however little of it is left.
    const Vec2 corners[] = {{128, 0}, {200, 0}, {200, 97}};
    const int triangle[] = {0, 1, 2};
    coverage.Gather(corners, triangle);
    coverage.Mark(7);
    EXPECT_FALSE(coverage.Hides({{130, 90}, {140, 95}}, 0));
    EXPECT_TRUE(coverage.Hides({{180, 0}, {190, 8}}, 6));
}

TEST(Coverage, PiecesThatMeetEdgeToEdgeCoverWhatNoneCoversAlone) {
    Coverage coverage;
    coverage.Reset({96, 96});
    // Four squares of 40 pixels with corners of their own, like the tiles of the ground, and a
    // triangle that folds back over one of them.
    const Vec2 corners[] = {{8, 8},   {48, 8},  {48, 48}, {8, 48},  {48, 8},   {88, 8},
                            {88, 48}, {48, 48}, {8, 48},  {48, 48}, {48, 88},  {8, 88},
                            {48, 48}, {88, 48}, {88, 88}, {48, 88}, {200, 60}, {200, 70}};
    for (const int first : {0, 4, 8, 12}) {
        const int quad[] = {first, first + 1, first + 2, first, first + 2, first + 3};
        coverage.Gather(corners, quad);
    }
    coverage.Mark(2);
    EXPECT_TRUE(coverage.Hides({{34, 34}, {62, 62}}, 1)) << "across the corner where all four meet";
    EXPECT_FALSE(coverage.Hides({{0, 0}, {10, 10}}, 1));

    coverage.Reset({96, 96});
    const int twice[] = {0, 1, 2, 0, 2, 3, 0, 1, 2};
    coverage.Gather(corners, twice);
    coverage.Mark(2);
    EXPECT_FALSE(coverage.Hides({{34, 18}, {46, 30}}, 1)) << "covered twice, so not told apart";
    EXPECT_TRUE(coverage.Hides({{18, 34}, {30, 46}}, 1));
}

TEST(Coverage, OpenIsAroundAllThatIsLeftForEachDrawing) {
    Coverage coverage;
    coverage.Reset({160, 96});
    EXPECT_EQ(coverage.Open(0), (Rect{{0, 0}, {160, 96}}));

    AddRect(coverage, {{0, 0}, {160, 96}}, 3);
    AddRect(coverage, {{0, 0}, {2 * kCell, 96}}, 9);
    EXPECT_EQ(coverage.Open(9).Size(), Vec2(160, 96));
    EXPECT_EQ(coverage.Open(8), (Rect{{2 * kCell, 0}, {160, 96}}));
    EXPECT_EQ(coverage.Open(3), (Rect{{2 * kCell, 0}, {160, 96}}));
    EXPECT_EQ(coverage.Open(2).Size(), Vec2(0, 0));

    coverage.Reset({160, 96});
    AddRect(coverage, {{0, 0}, {160, 96}}, 1);
    EXPECT_EQ(coverage.Open(0).Size(), Vec2(0, 0)) << "a new start forgets the last answer";
}

}  // namespace
}  // namespace talvoro
