/*
 * Plays whole set pieces of rocks, spikes, fire and lava against a cat that runs on held input or
 * is placed by hand. OpenWith builds a pair of worlds and returns once the cat can be steered;
 * tests then wait on death, on input or on an object's end, and use ComeBack to go on after a
 * death. Many checks look at the twin in the world where the cat is not, because both copies must
 * stay in step. SpikesAndFire is the same fixture under a second name, so changes to Rocks reach
 * both groups.
 */
#include "cat/camera/camera_controller.h"
#include "engine/device/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "level/hazards/death_area.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Rocks : public Level {
protected:
    void OpenWith(const std::string& hazards) {
        Open("{use: level/checkpoint}, {use: level/worlds, name: Test, children: [" + hazards +
             "]}");
        PlayUntil(HasInput);
    }

    static bool Dead() { return Hub().playerIsDead; }
    static bool InShowTime() { return Hub().gameState == GameManager::GameState::ShowTime; }
    // Counts the rocks below the hub's temp object; a rock that hangs elsewhere in the scene is
    // not included.
    static int RocksOut() { return Hub().temp->GetAllInChildren<DeathAreaByRocks>().size(); }

    // Being alive is not enough, since input may still be withheld; tests that steer straight
    // afterwards need both.
    void ComeBack() {
        PlayUntil([] { return !Dead() && HasInput(); });
    }

    // Runs right until a show stops the cat, and gives the seconds for which it does.
    float RunIntoShow() {
        // Right is still held on return, so the cat runs on and a second call carries it into the
        // next show. A test that wants it to stand still must feed false itself.
        Input::Feed(Control::Right, true);
        // The first wait covers the run up to the show and its result is dropped, so the seconds
        // returned are those without input alone.
        PlayUntil([] { return !HasInput(); });
        return PlayUntil(HasInput);
    }
};

TEST_F(Rocks, AFallPlaysLongOnceAndShortAfterADeathAndCanBeOutrun) {
    OpenWith("{use: hazards/rock_fall, at: [20, 0], with: {to: [30, 0]}}");
    EXPECT_NEAR(RunIntoShow(), 6.6f, 0.15f);
    EXPECT_FALSE(InShowTime());
    // The cat is outside, yet the boulder inside must have been let go as well, or a switch of
    // worlds would find it still hanging.
    EXPECT_FALSE(At<Body2D>("both/Inside/boulder").isKinematic);
    Input::Feed(Control::Right, false);
    EXPECT_GT(PlayUntil(Dead, 4), 1);  // time to react
    ComeBack();

    EXPECT_NEAR(RunIntoShow(), 2.7f, 0.1f);
    // A Ref turns false once its object is gone, so the wait can end in two ways: the boulder is
    // destroyed or the cat is dead. The next check tells which. Right is still held here, and that
    // is what outruns the boulder.
    const Ref<Object> boulder = At("both/Outside/boulder");
    PlayUntil([&] { return !boulder || Dead(); });
    EXPECT_FALSE(Dead());
    EXPECT_GT(Cat().Position().x, 55);
}

TEST_F(Rocks, TheThreeShowsKeepTheirTimesAndDisarmTheirTwins) {
    OpenWith(
        "{use: hazards/rock_fall, at: [20, 0], with: {to: [3, 0], quiet: true}}, "
        "{use: level/checkpoint, at: [30, 0]}, "
        "{use: hazards/cave_in, at: [50, 3], with: {stop: [-8, -3]}}");
    EXPECT_NEAR(RunIntoShow(), 6.3f, 0.15f);
    EXPECT_NEAR(RunIntoShow(), 6.6f, 0.15f);
    Input::Feed(Control::Right, false);
    // The inside world lies 500 lower, so this stands the cat 0.3 above its ground. x = 42 is the
    // cave-in's 50 with its stop of -8: the show has been played outside, and its twin must not
    // take the input away again.
    Cat().SetPosition({42, -499.7f, 0});
    Step(5);
    EXPECT_TRUE(HasInput());
}

TEST_F(Rocks, DyingEarlyInAShowDoesNotLockTheGame) {
    OpenWith("{use: hazards/rock_fall, at: [20, 0], with: {to: [30, 0]}}");
    PutCat(20);
    // Far enough into the show for it to hold the camera and the input, and well before its end at
    // about 6.6 s.
    Play(1.5f);
    ASSERT_TRUE(InShowTime());
    Hub().KillPlayer();
    ComeBack();
    EXPECT_FALSE(InShowTime());
    // Gives the camera time to return from the show to the cat before the distance is measured.
    Play(2);
    EXPECT_NEAR(Hub()._cameraController->Position().x, Cat().Position().x, 4);
}

TEST_F(Rocks, ABoulderPlugsAGapAndBecomesHarmlessGround) {
    // The ground ends at 36 and the block is placed at 40.4. The boulder's goal is 27 + 11.2 =
    // 38.2, halfway between the two.
    OpenWith(
        "{use: level/ground, with: {points: [[10, 14], [30, 8], [36, 8], [36, 1], [10, 1]]}}, "
        "{use: level/block, at: [40.4, 8], with: {width: 9, height: 7}}, "
        "{use: hazards/rock_ambush, at: [27, 0], with: {from: [-15, 16], to: [11.2, 8], ends: "
        "plug}}");
    // Touching the ambush wakes it. The cat is then taken to 0, out of the boulder's way, so that
    // the boulder can finish its roll without a death.
    Cat().SetPosition({27, 9.4f, 0});
    Step(3);
    PutCat(0);
    Play(10);
    const Object& boulder = At("both/Outside/boulder");
    EXPECT_NEAR(boulder.Position().x, 38.2f, 0.3f);
    EXPECT_NEAR(boulder.Position().y, 6, 0.5f);

    Cat().SetPosition({38.2f, 10, 0});
    Play(1);
    EXPECT_FALSE(Dead());
    // The cat's position is about 0.3 above what it stands on, which leaves 2 for the boulder from
    // its centre to its top.
    EXPECT_NEAR(Cat().Position().y, boulder.Position().y + 2.3f, 0.1f);
}

TEST_F(Rocks, ACaveInLeavesALedge) {
    OpenWith("{use: hazards/cave_in, at: [30, 5], with: {stop: [-8, -5], short: true}}");
    // 22 is the cave-in's 30 with its stop of -8. The ledge is then tried from above, and 5.3 is
    // its height of 5 plus the cat's 0.3.
    PutCat(22);
    Play(6);
    Cat().SetPosition({31.5f, 7, 0});
    Play(1);
    EXPECT_FALSE(Dead());
    EXPECT_NEAR(Cat().Position().y, 5.3f, 0.05f);
}

TEST_F(Rocks, ARockRollsDownASlopeAndKillsAheadButNotBehind) {
    OpenWith(
        "{use: level/ground, with: {points: [[20, 0], [40, 6], [44, 6], [44, 0]]}}, "
        "{use: hazards/parts/rock, only: world=outside, at: [38, 6.5], with: {pace: -4}, RockPace: "
        "none}");
    const Object& rock = At("Test/Outside/rock");
    PutCat(-20);
    // By now the rock has left the slope, whose foot is at 20, and rolls left on level ground, so
    // the cat can be placed by x alone.
    PlayUntil([&] { return rock.Position().x < 15; });
    PutCat(rock.Position().x + 0.9f);
    EXPECT_FALSE(Dead());
    // At a pace of 4 the rock needs 0.75 s for these three units, which fits the limit of one
    // second. Just before, the cat stood 0.9 behind it unharmed.
    PutCat(rock.Position().x - 3);
    PlayUntil(Dead, 1);
}

TEST_F(Rocks, WavesComeEvenlyHoweverOftenTheyAreWokenAndEndInTheMire) {
    OpenWith(
        "{use: hazards/rolling_rocks, at: [60, 0], with: {to: [-30, 0], every: 2, flower: true, "
        "in: outside}}");
    // The cat enters and leaves the waking places several times. With a rock every 2 s, 5.5 s give
    // three, at about 0, 2 and 4 s; a series started anew by each visit would give another count.
    for (const float x : {16, 10, 16, 64, 16}) PutCat(x);
    Play(5.5f);
    EXPECT_EQ(RocksOut(), 3);
    // Past the start at 60 the cat is behind the rocks, which roll left towards 30. Thirteen
    // seconds let the last of them reach its end.
    PutCat(64);
    Play(13);
    EXPECT_EQ(RocksOut(), 0);
    EXPECT_FALSE(Dead());
}

TEST_F(Rocks, StonesFallInTurnThenStayAsGroundOrSink) {
    OpenWith(
        "{use: hazards/falling_stones, name: Stay, at: [20, 0], with: {count: 2}}, "
        "{use: hazards/falling_stones, name: Sink, at: [60, 0], with: {count: 1, then: sink}}");
    PutCat(13);
    // One stone is loose while its neighbour is still held, which shows that they fall in turn.
    // The inside row is asked although the cat is outside, so both worlds are covered.
    EXPECT_FALSE(At<Body3D>("Stay/both/Inside/row/hanger0/stone").isKinematic);
    EXPECT_TRUE(At<Body3D>("Stay/both/Inside/row/hanger1/stone").isKinematic);
    PutCat(23);
    PlayUntil(Dead, 2);
    ComeBack();

    // The death has reset the row, so it must be woken again. Two seconds let both stones come
    // down before the cat is dropped on the first.
    PutCat(13);
    Play(2);
    Cat().SetPosition({20, 3, 0});
    Play(1);
    EXPECT_FALSE(Dead());
    EXPECT_NEAR(Cat().Position().y, 1.7f, 0.2f);

    // Taken before the stone is woken: once it has sunk, the path would find nothing, while the
    // Ref simply turns false.
    const Ref<Object> sinking = At("Sink/both/Outside/row/hanger0/stone");
    PutCat(53);
    EXPECT_NEAR(PlayUntil([&] { return !sinking; }), 2.7f, 0.2f);
}

using SpikesAndFire = Rocks;

TEST_F(SpikesAndFire, SpikesAndPillarsAreOutBeforeARunningCatReachesThem) {
    OpenWith(
        "{use: hazards/spikes, at: [20, 0], with: {length: 3}}, {use: hazards/spike_pillar, at: "
        "[60, 0]}");
    Input::Feed(Control::Right, true);
    PlayUntil([] { return Cat().Position().x > 17; });
    // The inside ground is at -500, so the nails there are fully out while the cat is still three
    // units short of the bed outside.
    EXPECT_NEAR(At("Inside/bed/nails").Position().y, -500, 0.01f);
    PlayUntil(Dead, 1);
    Input::Feed(Control::Right, false);
    ComeBack();
    EXPECT_FALSE(At("Outside/bed/nails").IsActive());

    PutCat(53);
    Play(1);
    // Leaving and coming back must not send the pillar down or start it again; it is still at its
    // full 2.9 afterwards.
    PutCat(40);
    PutCat(53);
    Play(1);
    EXPECT_NEAR(At("Outside/pillar").Position().y, 2.9f, 0.01f);
    PutCat(60);
    EXPECT_TRUE(Dead());
}

TEST_F(SpikesAndFire, HangingSpikesFallByTheirDelaysOrAtOnceAndShatter) {
    OpenWith(
        "{use: level/block, at: [15, 8], with: {width: 20, height: 2}}, "
        "{use: hazards/falling_spikes, at: [20, 6], ./both/Outside/row: {FallingSpikeTrigger: "
        "{delays: [0, 1]}}}");
    // There are two delays for three spikes. s0 falls after 0 s and s1 after 1 s, while s2 has no
    // entry and falls at once, so it is gone together with s0 when s1 still hangs.
    const Ref<Object> first = At("Outside/row/s0/spike");
    const Ref<Object> late = At("Outside/row/s1/spike");
    const Ref<Object> undelayed = At("Outside/row/s2/spike");
    PutCat(13.5f);
    EXPECT_NEAR(PlayUntil([&] { return !first; }), 0.65f, 0.1f);
    EXPECT_FALSE(undelayed);
    ASSERT_TRUE(late);
    PutCat(22.5f);
    PlayUntil(Dead, 1.2f);
}

TEST_F(SpikesAndFire, AWallOfLavaCatchesOnlyACatThatStopsAndIsGoneAfterwards) {
    OpenWith("{use: hazards/lava_wall, at: [10, 0], with: {run: 60}}");
    Input::Feed(Control::Right, true);
    // Death also ends the wait, so a cat that is caught fails at the next check instead of running
    // out the clock.
    PlayUntil([] { return Cat().Position().x > 40 || Dead(); });
    EXPECT_FALSE(Dead());
    Input::Feed(Control::Right, false);
    PlayUntil(Dead, 5);
    ComeBack();
    EXPECT_FALSE(At("Outside/wall").IsActive());
    // The cat is back on its feet and standing still, which is what got it caught before; a wall
    // that still ran would reach it.
    Play(3);
    EXPECT_FALSE(Dead());
}

TEST_F(SpikesAndFire, LavaRisesOrCools) {
    OpenWith(
        "{use: hazards/cooling_lava, at: [20, 1], with: {width: 5, spring: [-3, -1]}}, "
        "{use: hazards/lava_flood, at: [40, -2], with: {width: 20, rise: 5, start: [2, 2], speed: "
        "1}}");
    PutCat(42);
    // The flood starts at a height of -2 and rises at 1 a second, so it reaches the cat on the
    // ground at 0 after about 2 s.
    EXPECT_NEAR(PlayUntil(Dead), 2, 0.2f);
    ComeBack();
    EXPECT_FLOAT_EQ(At("lava_flood/Outside/molten").Position().y, -2);

    // 17 is the lava's 20 with the spring's offset of -3. Touching the spring first is what makes
    // the surface bear the cat at 22 afterwards.
    PutCat(17);
    Cat().SetPosition({22, 3, 0});
    Play(1);
    EXPECT_FALSE(Dead());
    EXPECT_NEAR(Cat().Position().y, 1.5f, 0.05f);
}

// The reason to change worlds must be seen from the world that the cat is in: a faint copy of the
// spring was lost against a bright sky.
TEST_F(SpikesAndFire, ASpringInOneWorldShowsItsOutlineInTheOtherAndCoolsNothingThere) {
    OpenWith(
        "{use: hazards/cooling_lava, at: [20, 1], with: {width: 5, spring: [-3, -1], springIn: "
        "inside}}");
    const auto base = [](const Sprite& sprite) {
        const std::string& name = sprite.picture->name;
        // Cuts the name at the first '@'. Without one, find gives npos and substr keeps the whole
        // name.
        return name.substr(0, name.find('@'));
    };
    const Sprite& spring = At<Sprite>("cooling_lava/both/Inside/spring");
    const Sprite& outline = At<Sprite>("cooling_lava/both/Outside/spring");
    EXPECT_NE(base(outline), base(spring));
    EXPECT_GE(outline.color.a, 0.9f);

    PutCat(17);
    Play(1);
    // Asks for the stone's own switch, so the answer does not depend on whether a parent is
    // active.
    EXPECT_FALSE(At("cooling_lava/both/Outside/stone").IsSelfActive());
}

TEST_F(SpikesAndFire, AJetWarnsBeforeItBurnsAndABeamSweepsToItsAim) {
    OpenWith(
        "{use: hazards/fire_jet, at: [20, 0], with: {delay: 3}}, "
        "{use: hazards/beam, at: [40, 5], with: {aim: 30, sweep: 10, length: 9}}");
    PutCat(20);
    EXPECT_NEAR(PlayUntil(Dead), 1.15f, 0.1f);
    ComeBack();
    // Taken from straight down, 30 degrees at a height of 5 meet the ground 2.9 to the side, near
    // 43. 37 is the same distance on the other side, where three seconds of sweeping must do no
    // harm.
    PutCat(37);
    Play(3);
    EXPECT_FALSE(Dead());
    PutCat(43);
    PlayUntil(Dead, 3);
}

TEST_F(SpikesAndFire, TheirTestSceneOpensAndItsKeyShowsASpike) {
    LoadSceneNow("Hazards");
    Step(2);
    Input::Feed(Key::Digit1, true);
    Step(2);
    EXPECT_TRUE(At("Outside/Spare").IsActive());
}

}  // namespace
}  // namespace talvoro
