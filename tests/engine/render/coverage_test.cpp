/*
 * Checks the bookkeeping that tells which parts of the screen are painted over by later opaque
 * drawings. Triangles are gathered, then marked with the number of the drawing they belong to, and
 * the answers are given in whole square cells. Hides asks about a rectangle, Open gives the box
 * around all that is left for a drawing, and OpenBands splits what is left into several
 * rectangles. Reset sets the size of the target and clears the marks. An error may leave a cell
 * open, which costs some drawing, but must not call an open cell covered, which would leave a
 * hole.
 */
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
    // Takes in all that was gathered before it, so the two triangles count as one shape.
    coverage.Mark(by);
}

TEST(Coverage, HidesOnlyWhatLaterOpaqueTrianglesWhollyCover) {
    Coverage coverage;
    coverage.Reset({200, 100});
    AddRect(coverage, {{0, 0}, {8 * kCell, 100}}, 5);

    // Drawing 4 comes before 5 and is hidden by it.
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
    // At x = 176, where this cell begins, the slanted side is already about 65 high, so the cell
    // from 0 to 16 is wholly inside.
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
    // Marked once, after all four are gathered. The diagonal of the first square runs through the
    // cell from 32 to 48, so neither of its triangles fills that cell, but together they do.
    coverage.Mark(2);
    EXPECT_TRUE(coverage.Hides({{34, 34}, {62, 62}}, 1)) << "across the corner where all four meet";
    EXPECT_FALSE(coverage.Hides({{0, 0}, {10, 10}}, 1));

    coverage.Reset({96, 96});
    // The triangle below the diagonal comes twice. The cell asked about first lies in it and
    // counts as open; its mirror above the diagonal is covered once and still hides.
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
    // Nothing later covers drawing 9. For 8 and 3 the first two columns are gone, and for 2
    // everything is, since 3 fills the target.
    EXPECT_EQ(coverage.Open(9).Size(), Vec2(160, 96));
    EXPECT_EQ(coverage.Open(8), (Rect{{2 * kCell, 0}, {160, 96}}));
    EXPECT_EQ(coverage.Open(3), (Rect{{2 * kCell, 0}, {160, 96}}));
    EXPECT_EQ(coverage.Open(2).Size(), Vec2(0, 0));

    coverage.Reset({160, 96});
    AddRect(coverage, {{0, 0}, {160, 96}}, 1);
    EXPECT_EQ(coverage.Open(0).Size(), Vec2(0, 0)) << "a new start forgets the last answer";
}

// Copied into a vector because spans have no comparison of their own.
std::vector<Rect> Bands(std::span<const Rect> bands) {
    return {bands.begin(), bands.end()};
}

TEST(Coverage, BandsGoAroundWhatIsPaintedOverInTheMiddleWhereThatSparesEnough) {
    const auto cells = [](float left, float bottom, float right, float top) {
        return Rect{{left * kCell, bottom * kCell}, {right * kCell, top * kCell}};
    };
    Coverage coverage;
    coverage.Reset({10 * kCell, 8 * kCell});
    AddRect(coverage, cells(2, 2, 8, 6), 9);
    // From the bottom up, and from left to right within a band; the comparison depends on that
    // order.
    const std::vector<Rect> ring{cells(0, 0, 10, 2), cells(0, 2, 2, 4),  cells(8, 2, 10, 4),
                                 cells(0, 4, 2, 6),  cells(8, 4, 10, 6), cells(0, 6, 10, 8)};
    EXPECT_EQ(Bands(coverage.OpenBands(8)), ring);
    // One box can't leave out a hole in the middle, which is what the bands are for.
    EXPECT_EQ(coverage.Open(8), cells(0, 0, 10, 8));

    // A plus, and a small hole that bands would spare too little of.
    coverage.Reset({10 * kCell, 8 * kCell});
    for (const Rect& corner :
         {cells(0, 0, 4, 2), cells(6, 0, 10, 2), cells(0, 6, 4, 8), cells(6, 6, 10, 8)}) {
        AddRect(coverage, corner, 9);
    }
    AddRect(coverage, cells(4, 3, 6, 5), 7);
    const std::vector<Rect> plus{cells(4, 0, 6, 2), cells(0, 2, 10, 6), cells(4, 6, 6, 8)};
    EXPECT_EQ(Bands(coverage.OpenBands(8)), plus);
    // For drawing 6 the hole in the middle counts as covered too, but it is just 4 of the 80
    // cells, so the bands stay as they were.
    EXPECT_EQ(Bands(coverage.OpenBands(6)), plus);
    EXPECT_EQ(Bands(coverage.OpenBands(9)), std::vector{coverage.Open(9)});
    EXPECT_TRUE(coverage.OpenBands(-2).empty());
}

}  // namespace
}  // namespace talvoro
