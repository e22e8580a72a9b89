/*
 * Plays a simulated cat over ground drawn as lists of points and checks where it goes, how high it
 * jumps and whether it comes to rest. A test builds a scene, holds or presses controls, steps
 * frames and then reads the cat's place through Where(), which is relative to the scene's origin.
 * Much of it runs at 60 and 30 frames a second and at two places in the world, so limits per frame
 * have to scale with frameSeconds. Some tests set the jump counters by hand, so that an air jump
 * can't stand in for a jump from the ground.
 */
#include "course.h"
#include "engine/core/random.h"

namespace talvoro {
namespace {

class CatMoves : public Course {
protected:
    // Runs the test at both frame rates, near the world's middle and far from it.
    void Everywhere(const std::string& objects, const std::function<void()>& test) {
        for (const Vec2 at : {kNear, kFarInside}) {
            for (const int rate : {60, 30}) {
                SCOPED_TRACE(fmt::format("at x = {}, {} frames a second", at.x, rate));
                // Set before Build, so the whole scene runs at one rate. A run of 5.1 units a
                // second is 0.085 a frame at 60 and 0.17 at 30.
                frameSeconds = 1.0f / static_cast<float>(rate);
                Build(objects, at);
                test();
            }
        }
    }

    // Compares with the first place, not with the last frame, so a slow creep adds up: 0.0002 a
    // frame makes 0.004 in 20 frames and fails. The ASSERT leaves only this helper; a caller that
    // must stop as well needs ASSERT_NO_FATAL_FAILURE.
    void ExpectStill() {
        const Vec2 place = Where();
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            ASSERT_LT(glm::distance(Where(), place), 0.002f);
        }
    }

    // Takes the height at the end of a 0.3 second press, not at the peak, so a cat that is wedged
    // in and barely hops fails.
    void ExpectJumpsOut() {
        const float from = Where().y;
        Press(Control::Jump, 0.3f);
        EXPECT_GT(Where().y, from + 1.5f);
    }

    // From the root straight down to the ground.
    static float Clearance() {
        // The ray needs the world position, not Where(). On a slope the straight drop is longer
        // than the way to the nearest point of the ground, so callers allow a range.
        return CastRay(Vec2(Cat().Position()), {0, -1}, 99, LayerMask::Of({"Ground"})).distance;
    }
};

TEST_F(CatMoves, RunsAndJumpsOnTheProvingGround) {
    LoadSceneNow("Proving");
    PlayUntil(HasInput);
    EXPECT_NEAR(Where().y, kRest, 0.001f);
    Press(Control::Right, 2);
    // From x = 20 at 5.1 units a second this is 30.2; the narrow tolerance leaves no time for
    // gathering speed.
    EXPECT_NEAR(Where().x, 20 + 2 * 5.1f, 0.01f);

    Press(Control::Jump);
    EXPECT_NEAR(Peak(), 1.9f, 0.15f);
    Land();

    // However long one press lasts, it is one jump.
    Hold(Control::Jump);
    EXPECT_NEAR(Peak(), 3, 0.1f);
    Land();
    ExpectStill();
    Release(Control::Jump);
    Step();

    Press(Control::Jump, 0.55f);
    // A frame with the key up makes the next Hold a new press, which is the air jump.
    Step();
    Hold(Control::Jump);
    EXPECT_NEAR(Peak(), 6, 0.15f);
    Release(Control::Jump);
    Land();

    Press(Control::Left, 5);
    // Five seconds at 5.1 would lead from 30.2 to 4.7, so ending at 10.6 means that something in
    // the scene stops the cat.
    EXPECT_NEAR(Where().x, 10.6f, 0.1f);
    EXPECT_TRUE(Cat().moveProc->faceLeft);
}

// Walking off a ledge leaves the ground jump unspent, so it can still be used in the air: one jump
// without the double jump, two with it.
TEST_F(CatMoves, CountsItsJumpsInTheAir) {
    const struct {
        bool doubleJump;
        bool offLedge;
        int airJumps;
    } cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 1}, {true, true, 2}};
    for (const auto& c : cases) {
        Build(Ground({{-5, 0}, {1, 0}}));
        Cat().jumpProc->multijump = c.doubleJump;
        // One jump and landing come after multijump is set, so the count starts from a landing
        // made under that setting.
        Press(Control::Jump);
        Peak();
        Land();
        Hold(c.offLedge ? Control::Right : Control::Jump);
        PlayUntil([] { return Cat().state == RoleState::Falling; });
        Release(Control::Jump);

        int jumps = 0;
        // Four presses are more than the two jumps expected at most, so a surplus jump would show.
        // They are told by the speed just after the press, since the cat goes on falling past the
        // ledge.
        for (int press = 0; press < 4; ++press) {
            Step(2);
            Press(Control::Jump);
            if (Cat().jumpProc->jumpInstantSpeed > 6.5f) ++jumps;
        }
        EXPECT_EQ(jumps, c.airJumps) << c.doubleJump << c.offLedge;
    }
}

TEST_F(CatMoves, AnEarlyPressJumpsOnLandingOnlyIfItIsHeld) {
    Build(Flat());
    // The held case comes last because it ends with the cat in the air and the key down; a pass
    // after it would not start from the ground.
    for (const bool held : {false, true}) {
        Cat().jumpProc->multijump = false;
        Press(Control::Jump);
        Peak();
        // With no air jump left, a press before landing can only be kept for the landing. A held
        // one must fire between 0.07 and 0.17 seconds after touching down.
        Cat().jumpProc->remainJumpTimes = 0;
        held ? Hold(Control::Jump) : Press(Control::Jump);
        PlayUntil(Stands);
        Play(0.07f);
        EXPECT_TRUE(Stands());
        Play(0.1f);
        EXPECT_EQ(Stands(), !held);
    }
}

TEST_F(CatMoves, CarriesItsRunThroughTheAirAndLosesSpeedByTurning) {
    Build(Ground({{-5, 0}, {4, 0}}));
    const auto speed = [&] {
        const float from = Where().x;
        Step(6);
        // Six frames count as a tenth of a second, which is right only at 60 frames a second.
        return (Where().x - from) * 10;
    };
    // A second's run covers 5.1 units and the ground ends at 4, so the key comes up in the air.
    Press(Control::Right, 1);
    EXPECT_NEAR(speed(), 2.5f, 0.01f);

    // A scripted push against the input counts as a turn.
    Hold(Control::Right);
    Cat().moveProc->lastFrameSpeedVector.x = -1;
    Step();
    EXPECT_NEAR(speed(), 5.1f / 1.3f, 0.01f);
}

TEST_F(CatMoves, StopsAtWallsWhateverIsBehindIt) {
    const std::string decoy = "{at: [1.2, 0.5], layer: Danger, BoxCollider: {size: 0.2}}";
    // A step of 0.35 must stop the cat just as a wall of 5 does. The decoy's middle, at 1.2, lies
    // behind the place where the cat stops, about 1.4, and must not be taken for the wall.
    for (const float height : {0.35f, 5.0f}) {
        Everywhere(Ground({{-9, 0}, {2, 0}, {2, height}, {9, height}}) + ", " + decoy, [&] {
            Hold(Control::Right);
            Play(1);
            EXPECT_NEAR(Where().x, 1.4f, 0.101f);
            ExpectStill();
        });
    }
}

TEST_F(CatMoves, BumpsItsHeadEvenWhenLaunchedInASlowFrame) {
    for (const float speed : {7.0f, 40.0f}) {
        // At speed 40 a frame of 0.2 seconds is worth 8 units of rise, while the block is only 0.2
        // thick with its underside at 2.0.
        frameSeconds = speed > 7 ? 0.2f : 1.0f / 60;
        Build(Flat() + ", {at: [0, 2.1], layer: Ground, BoxCollider: {size: [9, 0.2]}}");
        Cat().jumpProc->ForceJump(speed, 1, false);
        EXPECT_NEAR(Peak() + kRest, 1.55f, 0.06f);
        Land();
        EXPECT_NEAR(Where().y, kRest, 0.001f);
    }
}

TEST_F(CatMoves, JumpsUpThroughAPlatformAndStandsOnIt) {
    Everywhere(Flat() + ", {at: [0, 2], layer: Platform, BoxCollider: {size: [4, 0.4]}}", [&] {
        Press(Control::Jump, 0.6f);
        Land();
        EXPECT_NEAR(Where().y, 2.2f + kRest, 0.001f);
    });
}

TEST_F(CatMoves, KeepsItsFeetOverSlopesCrestsAndHollows) {
    // 20 and 43 degrees, sharp crests and hollows of both, and a round hill.
    std::vector<Vec2> line{{-9, 0},    {2, 0},     {7, 1.8f},  {9, 1.8f}, {12, 4.6f},
                           {15, 1.8f}, {18, 4.6f}, {23, 2.8f}, {26, 0},   {28, 0}};
    // One wave of 12 units: 0 at x = 28, 2 high at 34 and 0 again at 40, never steeper than about
    // 28 degrees.
    for (float x = 0.5f; x <= 12; x += 0.5f) line.emplace_back(28 + x, 1 - std::cos(x * kPi / 6));
    line.emplace_back(60, 0);
    Everywhere(Ground(line), [&] {
        for (const float way : {1.0f, -1.0f}) {
            const Control key = way > 0 ? Control::Right : Control::Left;
            Hold(key);
            Step();
            // A cat that gets stuck can't keep this loop running, as the check on its progress
            // fails in the same frame. Full speed along 43 degrees still gives 5.1 * cos 43, about
            // 3.7 units a second sideways, just over the 3.5 asked for.
            while (way > 0 ? Where().x < 42 : Where().x > 0) {
                const Vec2 before = Where();
                Step();
                SCOPED_TRACE(Where().x);
                ASSERT_TRUE(Stands());
                ASSERT_GT((Where().x - before.x) * way, 3.5f * frameSeconds);
                ASSERT_LT(std::abs(Where().y - before.y), 5.1f * frameSeconds + 0.1f);
                ASSERT_GT(Clearance(), 0.1f);
                ASSERT_LT(Clearance(), 0.75f);
            }
            Release(key);
        }
        // Dropped on the middle of a steep slope, on a crest, in a hollow and just past a crest,
        // the cat must stay and not slide.
        for (const Vec2 spot : {Vec2(10.5f, 4), Vec2(12, 5.2f), Vec2(15, 3), Vec2(18.1f, 5.2f)}) {
            Put(spot);
            Play(1);
            ExpectStill();
        }
    });
}

TEST_F(CatMoves, CannotClimbFortyFiveDegreesAndSlidesDownThem) {
    Everywhere(Ground({{-9, 0}, {2, 0}, {12, 10}, {20, 10}}), [&] {
        Press(Control::Right, 2);
        EXPECT_LT(Where().x, 2);
        Put({10, 8.5f});
        // Half a second to fall and gather speed, so that the next second measures a steady slide
        // of 4 units.
        Play(0.5f);
        const Vec2 from = Where();
        Play(1);
        EXPECT_NEAR(glm::distance(Where(), from), 4, 0.2f);
        Play(2);
        EXPECT_TRUE(Stands());
        ExpectStill();
    });
}

TEST_F(CatMoves, SlidesDownIceAndComesToRestAtTheBottom) {
    const std::vector<Vec2> ends[] = {
        {{25, -4}, {60, -4}},          // a flat
        {{25, -4}, {35, 0}},           // a hollow
        {{25, -4}, {25, 3}, {30, 3}},  // a wall
    };
    for (const auto& end : ends) {
        std::vector<Vec2> line{{-9, 0}, {2, 0}};
        line.insert(line.end(), end.begin(), end.end());
        Everywhere(Ground(line, "IceGround"), [&] {
            ExpectStill();
            Press(Control::Right, 0.7f);
            const Vec2 from = Where();
            // The limit is 0.99, not 1, because rounding could leave the sum just under 1 and add
            // a frame. At 30 frames a second that would be 0.29 units more, beyond the tolerance
            // of 0.05.
            for (float time = 0; time < 0.99f; time += frameSeconds) {
                Step();
                ASSERT_TRUE(Stands());
                ASSERT_NEAR(Clearance(), 0.33f, 0.02f);
            }
            EXPECT_NEAR(glm::distance(Where(), from), 8.75f, 0.05f);
            Play(4);
            EXPECT_NEAR(Where().x, 25, 0.75f);
            ExpectStill();
            ExpectJumpsOut();
        });
    }
}

TEST_F(CatMoves, StandsOnAShoulderAndSlidesOffALipWithoutSinkingIn) {
    // A gentle slope that breaks into a steep one, which ends above lower ground.
    Everywhere(Ground({{-9, 0}, {2, 0}, {4, -0.5f}, {7, -3.7f}, {7, -4.1f}, {20, -4.1f}}), [&] {
        // The slope breaks at x = 4 from about 14 to 47 degrees, so these drops land on both sides
        // of the break.
        for (float x = 3.8f; x < 4.5f; x += 0.05f) {
            Put({x, 0});
            for (float time = 0; time < 2; time += frameSeconds) {
                Step();
                ASSERT_GT(Clearance(), 0.05f) << x;
            }
            ASSERT_TRUE(Stands()) << x;
        }
    });
}

TEST_F(CatMoves, IsLiftedOutWhenItFindsItselfInRock) {
    Everywhere(Flat(), [&] {
        Cat().Owner().Translate({0, -6, 0});
        Play(1);
        EXPECT_NEAR(Where().y, kRest, 0.001f);
        ExpectJumpsOut();
    });
}

TEST_F(CatMoves, CanJumpOutOfAnyCleft) {
    // Steep banks against a wall and against each other.
    for (const auto& [left, right] :
         {std::pair(3.0f, 0.0f), {3.0f, 3.0f}, {1.0f, 2.0f}, {0.7f, 0.7f}}) {
        SCOPED_TRACE(fmt::format("banks {} and {} wide", left, right));
        Everywhere(Ground({{-9, 0}, {10 - left, 0}, {10, -4}, {10 + right, 0}, {20, 0}}), [&] {
            Put({10 - left * 0.8f, 1});
            Cat().jumpProc->multijump = false;
            Press(Control::Right, 0.1f);
            Play(3);
            EXPECT_TRUE(Stands());
            ExpectStill();
            // The banks are all steeper than 45 degrees, yet the cat must count as standing
            // between them: with no air jump left, only a jump from the ground gets it out.
            Cat().jumpProc->remainJumpTimes = 0;
            ExpectJumpsOut();
        });
    }
}

TEST_F(CatMoves, NeverEndsUpInRockOrHangsOnACorner) {
    const LayerMask rock = LayerMask::Of({"Ground"});
    // All chance comes from the seed, so the seed and place in a failure message are enough to
    // find the run again. Seeds 1, 2, 3 and 6 already cover both rates at both places.
    for (int seed = 1; seed <= 8; ++seed) {
        // A closed cave with a ragged floor and loose blocks in the air.
        Random random(static_cast<std::uint64_t>(seed));
        std::vector<Vec2> line{{-20, 30}, {-16, 30}, {-16, 0}};
        // A step of 0.01 between points whose heights differ by up to 2.5 makes a nearly upright
        // face.
        for (float x = -15; x < 15;
             x += random.Range(0, 3) == 0 ? 0.01f : random.Range(0.9f, 3.0f)) {
            line.emplace_back(x, random.Range(-3.0f, -0.5f));
        }
        line.insert(line.end(), {{16, 0}, {16, 30}, {20, 30}});
        std::string cave = Ground(line);
        for (int x = -12; x <= 12; x += 6) {
            cave += fmt::format(
                ", {{at: [{}, {}], angle: {}, layer: Ground, BoxCollider: {{size: [3, 1]}}}}",
                x + 3, random.Range(1.5f, 4.0f), random.Range(-2, 3) * 25);
        }
        frameSeconds = seed % 2 == 0 ? 1.0f / 60 : 1.0f / 30;
        Build(cave, seed % 3 == 0 ? kFarInside : kNear);

        const auto place = [&] {
            return fmt::format("seed {} at {}, {}", seed, Where().x, Where().y);
        };
        for (int round = 0; round < 40; ++round) {
            for (float time = 0; time < 3; time += frameSeconds) {
                for (const Control key : {Control::Left, Control::Right, Control::Jump}) {
                    // Scaled by the frame's length, so a key gets about four random inputs a
                    // second at either rate.
                    if (random.Value() < 4 * frameSeconds)
                        Input::Feed(key, random.Range(0, 2) == 0);
                }
                const Vec2 before = Where();
                Step();
                // A ray of no length asks whether the cat's own point lies in rock.
                ASSERT_FALSE(CastRay(origin + Where(), {}, 0, rock)) << place();
                ASSERT_LT(glm::distance(before, Where()), 0.9f) << place();
            }
            for (const Control key : {Control::Left, Control::Right, Control::Jump}) Release(key);
            Play(3);
            SCOPED_TRACE(place());
            ASSERT_TRUE(Stands());
            ASSERT_NO_FATAL_FAILURE(ExpectStill());
        }
    }
}

}  // namespace
}  // namespace talvoro
