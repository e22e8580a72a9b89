/*
 * Tests the placing of scenery on plain outlines, with no level or scene loaded. Each test builds
 * a Site with land for two worlds, runs Scatter with a set of rules and a seed, and examines the
 * kinds and places that come back. Placement depends on the seed, so most tests repeat over many
 * seeds: a ban must hold for all of them, while a permitted place needs to be used only once in
 * the whole run.
 */
#include "level/dressing/scatter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace talvoro {
namespace {

// Trees stand on ground and vines hang from undersides. The first number of room is the reach to
// either side of the middle, so a tree needs 1 unit free on its left and right and 5 above.
const std::vector<ScatterRule> kRules{
    {.kinds = {"tree"}, .apart = 4, .foot = 1, .room = {1, 5}},
    {.kinds = {"vine"}, .order = -1, .hangs = true, .apart = 1, .room = {0.3f, 1}},
};

// Runs counter-clockwise from the lower left corner. The clockwise outline in the first test is
// there to show that the direction does not matter.
std::vector<Vec2> Block(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

Site InBothWorlds(std::initializer_list<std::vector<Vec2>> outlines) {
    Site site;
    for (Land& land : site.worlds) {
        for (const std::vector<Vec2>& outline : outlines) land.Add(outline, true);
    }
    return site;
}

TEST(Scatter, PiecesKeepToOpenLevelGround) {
    Site site = InBothWorlds({
        Block(0, -20, 20, 0),
        {{24, 0}, {60, 0}, {70, 10}, {70, -20}, {24, -20}},  // clockwise, after a pit, with a slope
        Block(10, 0, 20, 2),                                 // a step laid on the ground
        Block(30, 3, 40, 4),                                 // a low roof
    });
    site.keptClear.push_back({{48, 0}, {52, 1}});
    // Land added with false gets nothing. No entry in the table below covers 80 to 95, so a piece
    // there fails the test.
    for (Land& land : site.worlds) land.Add(Block(80, -1, 95, 0), false);

    struct Place {
        const char* kind;
        float left, right, y;
        int uses = 0;
    };
    // The limits follow from the outlines and the tree's reach of 1. Ground from 0 with a step at
    // 10 leaves 1 to 9, and the cleared strip from 48 to 52 leaves 41 to 47 and 53 onwards.
    // Nothing grows under the roof at 3, since a tree needs 5, but vines hang there.
    Place places[] = {{"tree", 1, 9, 0},        {"tree", 11, 19, 2}, {"tree", 25, 29, 0},
                      {"tree", 31, 39, 4},      {"tree", 41, 47, 0}, {"tree", 53, 59.5f, 0},
                      {"vine", 30.5f, 39.5f, 3}};
    for (int seed = 0; seed < 20; ++seed) {
        for (const Piece& piece : Scatter(site, kRules, seed)) {
            Place* place = std::ranges::find_if(places, [&](const Place& p) {
                return piece.kind == p.kind && piece.at.x >= p.left && piece.at.x <= p.right &&
                       std::abs(piece.at.y - p.y) < 0.05f;
            });
            ASSERT_NE(place, std::end(places)) << piece.kind << piece.at.x << ", " << piece.at.y;
            ++place->uses;
        }
    }
    // One seed may leave a place empty, so the uses are added up over all twenty. Without this
    // check a Scatter that returned nothing would pass.
    for (const Place& place : places) EXPECT_GT(place.uses, 0) << place.left;
}

TEST(Scatter, SharedGroundIsDressedAlikeWhateverOneWorldAdds) {
    // Lists the x of the pieces in the first world. Each must also be in the second, as the first
    // has no ground of its own here. The spacing check compares neighbours, so it also requires
    // the pieces to come back from left to right.
    const auto outsidePlaces = [](const Site& site, int seed) {
        std::vector<float> places;
        for (const Piece& piece : Scatter(site, kRules, seed)) {
            if (!piece.inWorld[0]) continue;
            EXPECT_TRUE(piece.inWorld[1]);
            EXPECT_TRUE(places.empty() || piece.at.x - places.back() >= kRules[0].apart);
            places.push_back(piece.at.x);
        }
        return places;
    };
    const Site plain = InBothWorlds({Block(-30, -20, 20, 0), Block(30, -20, 60, 0)});
    Site bridged = plain;
    // The bridge fills the gap between 20 and 30 in the second world only. It must gain pieces of
    // its own without shifting a single shared one.
    bridged.worlds[1].Add(Block(21, -20, 29, 0), true);

    EXPECT_EQ(outsidePlaces(plain, 1), outsidePlaces(bridged, 1));
    // Guards the comparison above, which would mean little if every seed gave the same places.
    EXPECT_NE(outsidePlaces(plain, 1), outsidePlaces(plain, 2));
    EXPECT_GT(Scatter(bridged, kRules, 1).size(), Scatter(plain, kRules, 1).size());
}

TEST(Scatter, NothingGrowsThroughTheOtherWorldsGround) {
    Site site = InBothWorlds({Block(0, -20, 40, 0)});
    site.worlds[0].Add(Block(10, 2, 20, 3), true);  // an isle that is only outside
    site.worlds[1].Add(Block(28, 0, 30, 6), true);  // a wall that is only inside
    int outsideOnIsle = 0;
    for (int seed = 0; seed < 20; ++seed) {
        for (const Piece& piece : Scatter(site, kRules, seed)) {
            if (piece.kind != "tree") continue;
            // With a reach of 1, a tree on the ground is barred from 9 to 21 below the isle and
            // from 27 to 31 beside the wall, even though each obstacle exists in only one world.
            const float reach = kRules[0].room.x;
            const bool underIsle =
                piece.at.y < 1 && piece.at.x > 10 - reach && piece.at.x < 20 + reach;
            const bool byWall =
                piece.at.y < 1 && piece.at.x > 28 - reach && piece.at.x < 30 + reach;
            EXPECT_FALSE(underIsle || byWall) << piece.at.x;
            outsideOnIsle += piece.at.y > 2;
        }
    }
    EXPECT_GT(outsideOnIsle, 0);
}

TEST(Scatter, ARareOneIsAloneInViewWhileCommonOnesShareIt) {
    // Three storeys, 4 apart, as in a cave with a shelf and a well.
    const Site site = InBothWorlds({Block(0, -20, 30, 0), Block(0, 4, 30, 5), Block(0, 9, 30, 10)});
    // The tops lie at 0, 5 and 10 and are 30 wide. Distances of 70 and 40 are more than the whole
    // site, so one owl or tuft rules out another on any storey, while bushes need only 5.
    const std::vector<ScatterRule> rules{
        {.kinds = {"owl"}, .apart = 70, .foot = 1, .room = {0.5f, 1}},
        {.kinds = {"tuft"}, .order = -1, .apart = 40, .foot = 1, .room = {0.5f, 1}},
        {.kinds = {"bush"}, .order = -2, .apart = 5, .foot = 1, .room = {0.5f, 1}}};
    for (int seed = 0; seed < 10; ++seed) {
        std::map<std::string, std::set<float>> storeys;
        for (const Piece& piece : Scatter(site, rules, seed))
            storeys[piece.kind].insert(piece.at.y);
        // The sets hold distinct heights, so these are numbers of storeys in use and not of
        // pieces.
        EXPECT_EQ(storeys["owl"].size(), 1);
        EXPECT_EQ(storeys["tuft"].size(), 1);
        EXPECT_EQ(storeys["bush"].size(), 3);
    }
}

}  // namespace
}  // namespace talvoro
