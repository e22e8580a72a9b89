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
        DropCatAt(start.x + (name == "Outside/step" ? 0 : 1.5f), start.y);
        Step(3);
        const float seat = Cat().Position().x - board.Position().x;
        float farthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            farthest = std::max(farthest, glm::distance(board.Position(), start));
            ASSERT_NEAR(Cat().Position().x - board.Position().x, seat, 0.1f);
            ASSERT_NEAR(Cat().Position().y - board.Position().y, 0.3f, 0.1f);
        }
        EXPECT_GT(farthest, 0.7f);
    }
}

TEST_F(PlatformTest, APlateHoldsItsBoardsOutInBothWorldsUntilTheCatStepsOff) {
    OpenWith("{use: platforms/lift, at: [10, 3], with: {by: [6, 0], plate: [-5, -3]}}");
    PutCat(5);
    Play(3);
    EXPECT_NEAR(At("lift/Inside/board").Position().x, 16, 0.06f);
    PutCat(0);
    Play(3);
    EXPECT_NEAR(At("lift/Outside/board").Position().x, 10, 0.06f);
}

TEST_F(PlatformTest, AOneTripSwitchCopesWithBoardsThatHaveNoCopy) {
    OpenWith(R"({use: platforms/lift, at: [10, 3], with: {by: [3, 0], plate: [-5, -3], mode: trip},
                 ./Outside/plate: {MovingBoards: {_Board: []}}})");
    const MovingBoard& board = At<MovingBoard>("lift/Outside/board");
    PutCat(5);
    PlayUntil([&] { return board.OnTheEnd; }, 2);
    PlayUntil([&] { return board.OnOrigin; }, 2);
}

TEST_F(PlatformTest, ASeesawTipsUnderTheCatAndRightsItself) {
    OpenWith("{use: platforms/seesaw, at: [10, 1.5]}");
    const Object& plank = At("Outside/seesaw/seesaw");
    DropCatAt(13, 1.8f);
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

}  // namespace
}  // namespace talvoro
