/*
 * Puts the cat on moving, tipping and vanishing platforms and checks that it stays seated, or
 * falls when it should. DropCatAt lands it on a board, while PutCat works the plates on the
 * ground. From then on the tests compare positions step by step or wait on a platform's own state.
 * Plates and boards exist in both worlds, so some checks read the inside copy while the cat is
 * outside.
 */
#include "engine/render/sprite.h"
#include "level/platforms/moving_board.h"
#include "support/level.h"

namespace talvoro {
namespace {

class PlatformTest : public Level {
protected:
    void OpenWith(const std::string& mechanic) {
        Open("{use: level/checkpoint}, {use: level/worlds, children: [" + mechanic + "]}");
        PlayUntil(HasInput);
    }

    void DropCatAt(float x, float y) {
        Cat().SetPosition({x, y + 0.5f, 0});
        // The state may still say Grounded from where the cat stood before; two steps let it
        // notice the drop, so that the wait is for the new landing.
        Step(2);
        PlayUntil([] { return Cat().state == RoleState::Grounded; }, 1);
    }
};

TEST_F(PlatformTest, TheCatRidesWithoutSlippingOrSinking) {
    const std::pair<std::string, std::string> rides[] = {
        {"platforms/ferry, with: {path: [[6, 4]], wait: 3}", "Outside/ferry"},
        {"platforms/circuit, with: {path: [[3, 3], [0, 6], [-3, 3]], delay: 3}", "Outside/circuit"},
        {"platforms/carriage, with: {path: [[5, 3], [10, -1]], seconds: 4}",
         "carriage/Outside/board"},
        {"platforms/lift, with: {by: [0, 6], mode: trip}", "lift/Outside/board"},
        {"platforms/step, with: {depth: 1.5}", "Outside/step"},
    };
    for (const auto& [mechanic, name] : rides) {
        SCOPED_TRACE(mechanic);
        OpenWith("{at: [10, 3], use: " + mechanic + "}");
        const Object& board = At(name);
        const Vec3 start = board.Position();
        // Most boards are boarded 1.5 off their origin, the step right at it.
        DropCatAt(start.x + (name == "Outside/step" ? 0 : 1.5f), start.y);
        Step(3);
        // Measured after the landing has settled. From here the cat's distance to the board must
        // hold within 0.1 in each of 300 steps, which catches a slip even if it is made good
        // later.
        const float seat = Cat().Position().x - board.Position().x;
        float farthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            farthest = std::max(farthest, glm::distance(board.Position(), start));
            ASSERT_NEAR(Cat().Position().x - board.Position().x, seat, 0.1f);
            ASSERT_NEAR(Cat().Position().y - board.Position().y, 0.3f, 0.1f);
        }
        // A board that stood still would pass all the checks above, so it must also have moved
        // away from its start.
        EXPECT_GT(farthest, 0.7f);
    }
}

TEST_F(PlatformTest, APlateHoldsItsBoardsOutInBothWorldsUntilTheCatStepsOff) {
    OpenWith("{use: platforms/lift, at: [10, 3], with: {by: [6, 0], plate: [-5, -3]}}");
    PutCat(5);
    Play(3);
    // The plate is at 10 - 5 = 5, under the cat. Held there, it keeps the boards at 10 + 6 = 16;
    // stepping off lets them return to 10.
    EXPECT_NEAR(At("lift/Inside/board").Position().x, 16, 0.06f);
    PutCat(0);
    Play(3);
    EXPECT_NEAR(At("lift/Outside/board").Position().x, 10, 0.06f);
}

TEST_F(PlatformTest, AOneTripSwitchCopesWithBoardsThatHaveNoCopy) {
    // The override empties the outside plate's list of boards, while the outside board itself must
    // still make its trip.
    OpenWith(R"({use: platforms/lift, at: [10, 3], with: {by: [3, 0], plate: [-5, -3], mode: trip},
                 ./Outside/plate: {MovingBoards: {_Board: []}}})");
    const MovingBoard& board = At<MovingBoard>("lift/Outside/board");
    PutCat(5);
    PlayUntil([&] { return board.OnTheEnd; }, 2);
    // The cat is still on the plate, so the board comes back by itself and not because the plate
    // was released.
    PlayUntil([&] { return board.OnOrigin; }, 2);
}

TEST_F(PlatformTest, ASeesawTipsUnderTheCatAndRightsItself) {
    OpenWith("{use: platforms/seesaw, at: [10, 1.5]}");
    const Object& plank = At("Outside/seesaw/seesaw");
    DropCatAt(13, 1.8f);
    // Tipping to the right counts as negative. It must take more than half a second, so that the
    // plank gives way slowly enough for the cat to keep its footing.
    EXPECT_GT(PlayUntil([&] { return AngleDelta(0, plank.Angle()) < -18; }, 3), 0.5f);
    Play(1);
    EXPECT_EQ(Cat().state, RoleState::Grounded);
    EXPECT_NEAR(Cat().Position().x, 13, 0.5f);
    PutCat(0);
    Play(6);
    EXPECT_NEAR(AngleDelta(0, plank.Angle()), 0, 2);
}

TEST_F(PlatformTest, ACrumblingLedgeDropsTheCatAndComesBack) {
    OpenWith("{use: platforms/crumble, at: [10, 3]}");
    DropCatAt(10, 3);
    EXPECT_NEAR(PlayUntil([] { return Cat().Position().y < 3; }, 2), 0.9f, 0.2f);
    Play(2.2f);
    DropCatAt(10, 3);
    EXPECT_GT(Cat().Position().y, 3);
}

TEST_F(PlatformTest, AHopperShiversAndBlinksForHalfASecondBeforeEachJump) {
    for (const char* stays : {"2.5", "2.6"}) {
        SCOPED_TRACE(stays);
        OpenWith("{use: platforms/hopper, at: [10, 3], with: {to: [-1, 5], stays: " +
                 std::string(stays) + "}}");
        const Object& board = At("Outside/hopper/board");
        const Object& picture = At("Outside/hopper/board/picture");
        const Sprite& look = *picture.Get<Sprite>();
        const Vec3 first = board.Position();
        // Skips the first stay, so that the counting starts right after a jump. The short pause
        // that follows lets the picture settle before its resting place is taken.
        PlayUntil([&] { return glm::distance(board.Position(), first) > 1; }, 6);
        Step(3);
        const float rest = picture.LocalPosition().x;
        Vec3 place = board.Position();
        float warning = 0, lastWarning = 0;
        int jumps = 0, calm = 0;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            Step();
            if (glm::distance(board.Position(), place) > 1) {
                ++jumps;
                // The warning may last up to the jump or end one step before it, so both values
                // are looked at. This runs before the present step is counted, because the look
                // after a jump says nothing about the warning.
                EXPECT_GE(std::max(warning, lastWarning), 0.5f) << "jump " << jumps;
                place = board.Position();
            }
            if (look.color.a < 0.9f || std::abs(picture.LocalPosition().x - rest) > 0.01f) {
                warning += 1.0f / 60;
            } else {
                // A second calm step puts 0 into lastWarning, so a warning that ended long before
                // the jump does not count for it.
                lastWarning = std::exchange(warning, 0.0f);  // a warning that ended just now, or 0
                ++calm;
            }
        }
        // Twelve seconds with stays of up to 2.6 s have room for four jumps; without this a board
        // that never moved would pass.
        EXPECT_GE(jumps, 4);
        EXPECT_GT(calm, 60 * 12 / 2) << "a board that always blinks warns of nothing";
    }
}

}  // namespace
}  // namespace talvoro
