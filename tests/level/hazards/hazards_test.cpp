/*
 * Opens small scenes written as text and checks when each hazard harms the cat. A test places the
 * cat or a moving body, steps the clock and mostly reads the hub's playerIsDead; the beam, jet and
 * nail tests also measure angles and waiting times. Where a table of cases is used, OpenWith runs
 * again for each row before that row's own state is set.
 */
#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/volumes.h"
#include "engine/render/sprite.h"
#include "framework/game/change_world.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Hazards : public Level {
protected:
    void OpenWith(const std::string& objects) {
        Open("{use: level/checkpoint}, " + objects);
        Step(2);
    }
    // Reads the hub's flag after the move, so a death from an earlier call would count here too.
    // Ask about the harmless places first, as the thorns test does with 9 before 13.5.
    bool DiesAt(float x) {
        PutCat(x);
        return Hub().playerIsDead;
    }
};

TEST_F(Hazards, ThornsKillInTheirOwnWorldOnly) {
    OpenWith(
        "{use: level/worlds, children: ["
        "{use: level/thorns, at: [10, 0], with: {length: 4, in: inside}}]}");
    EXPECT_FALSE(DiesAt(12));
    // The cat leaves x = 12 before the switch. Otherwise it would arrive in the other world on top
    // of the thorns, which reach from 10 to 14, and the check at 9 would see that death.
    PutCat(5);
    Hub().ChangeWorldScript->SwitchWorld();
    EXPECT_FALSE(DiesAt(9));
    EXPECT_TRUE(DiesAt(13.5f));
}

TEST_F(Hazards, ARockKillsOnlyACatThatIsInItsWay) {
    constexpr auto kFalling = "DeathArea: {using2D: true}";
    constexpr auto kChasing = "DeathArea: {using2D: true, chaseRock: true}";
    constexpr auto kRolling = "DeathAreaByRocks: {rockRigid2D: ., deathAngle: 80}";
    // Speed and direction decide along with place. A rock from 18 kills the cat at 20 when it
    // rolls right at 1, but not when it rolls left, and one at 19.5 that creeps at 0.05 is too
    // slow. From above, a falling zone kills with the rock at rest but not with the rock rising at
    // 0.5.
    const struct {
        const char* zone;
        Vec2 at;  // the cat is at x = 20
        Vec2 velocity;
        bool kills;
    } cases[] = {
        {kFalling, {20, 2.2f}, {0, 0}, true},    {kFalling, {20, 2.2f}, {0, 0.5f}, false},
        {kFalling, {18, 1.5f}, {0, -1}, false},  {kFalling, {18, 1.5f}, {1, -0.1f}, true},
        {kChasing, {22, 1.5f}, {0.2f, 0}, true}, {kChasing, {20, 2.2f}, {0.05f, -1}, false},
        {kRolling, {18, 1.5f}, {1, 0}, true},    {kRolling, {18, 1.5f}, {-1, 0}, false},
        {kRolling, {22, 1.5f}, {-1, 0}, true},   {kRolling, {19.5f, 1.5f}, {0.05f, 0}, false},
        {kRolling, {20, 2.2f}, {0, -1}, true},
    };
    for (const auto& one : cases) {
        // Doubled braces come out single in the scene text. A gravityScale of 0 leaves the rock
        // with the velocity from the table instead of adding a fall to it.
        OpenWith(fmt::format(
            "{{name: Rock, at: [{}, {}], layer: Ground, Body2D: {{gravityScale: 0}}, {},"
            " CircleCollider: {{radius: 0.2}}, SphereVolume: {{radius: 2, isTrigger: true}}}}",
            one.at.x, one.at.y, one.zone));
        At<Body2D>("Rock").SetVelocity(one.velocity);
        Step();
        EXPECT_EQ(DiesAt(20), one.kills) << "case " << &one - cases;
    }
}

TEST_F(Hazards, LavaKillsWithinItsOutlineInItsOwnWorld) {
    // A pool from x = 16 to 24, with a notch between 19 and 21 at the cat's height.
    Picture pool;
    pool.area = {{-2, -1}, {2, 1}};
    // The notch narrows from its rim at y = 1 to a point at -0.4. At a height of 0.3 its sides are
    // half a unit off centre, and the object's scale of 2 makes that one unit, hence 19 to 21.
    pool.outlines = {{{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {0, -0.4f}, {-1, 1}, {-2, 1}}};
    const struct {
        float x;
        bool outside;
        bool kills;
    } cases[] = {{15, true, false}, {17, true, true},  {20, true, false},
                 {23, true, true},  {25, true, false}, {17, false, false}};
    for (const auto& one : cases) {
        OpenWith(fmt::format(
            "{{name: Lava, at: [20, 0], scale: [2, 1], Sprite: {{}}, LavaDead: {{isOutSide: {}}}}}",
            one.outside));
        At<Sprite>("Lava").picture = &pool;
        EXPECT_EQ(DiesAt(one.x), one.kills) << one.x;
        // The sprite points at the local pool, so the pointer is taken back in each round, before
        // the picture goes out of scope.
        At<Sprite>("Lava").picture = nullptr;
    }
}

TEST_F(Hazards, AFireJetHarmsOnlyWhileItBurns) {
    OpenWith(
        "{name: Jet, at: [20, 0], layer: Danger, BoxVolume: {isTrigger: true, enabled: false},"
        " FireEruption: {delayFireTime: 1}}");
    const auto harmful = [] { return At<BoxVolume>("Jet").IsEnabled(); };
    // The waits follow one another: the jet turns harmful after about 1.15 s, stays so for 2.85 s,
    // and kills about 1.12 s after that, which fits a cycle of four seconds.
    EXPECT_NEAR(PlayUntil(harmful), 1.15f, 0.05f);
    EXPECT_NEAR(PlayUntil(std::not_fn(harmful)), 2.85f, 0.05f);
    EXPECT_FALSE(DiesAt(20));
    EXPECT_NEAR(PlayUntil([] { return Hub().playerIsDead; }), 1.12f, 0.06f);
}

TEST_F(Hazards, ABeamSweepsAcrossZeroWithoutAJump) {
    Load(
        "[{name: Beam, rotation: [10, 90, 0], LaserMove: {Angel: 30, Speed: -60, DelayTime: "
        "0.5}}]");
    float angle = 10;
    Vec2 reach{angle};
    int resting = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // Adding up signed turns keeps the angle continuous below zero, whatever range LocalAngles
        // reports in. At 60 degrees a second a step turns by one degree, so 2.01 leaves room for
        // two steps' worth.
        const float turn = AngleDelta(angle, At("Beam").LocalAngles().x);
        ASSERT_LE(std::abs(turn), 2.01f) << frame;
        resting += std::abs(turn) < 0.01f;
        angle += turn;
        reach = {std::min(reach.x, angle), std::max(reach.y, angle)};
    }
    EXPECT_NEAR(reach.x, -20, 1.1f);
    EXPECT_NEAR(reach.y, 40, 1.1f);
    // Two hundred steps hold 30 of turning to the first end, 30 of rest, 60 back across, 30 of
    // rest and 50 more of turning: 60 at rest in all.
    EXPECT_NEAR(resting, 60, 4);
}

TEST_F(Hazards, ANailResetRebuildsItsStretchAfterEveryDeath) {
    OpenWith(
        "{name: Nails, children: [{name: nail}]},"
        "{NailDeadReset: {LevelExists: Nails, LevelPrefab: {like: Nails}}}");
    // The second round shows that the stretch can be rebuilt again after it has already been
    // replaced once.
    for (int death = 0; death < 2; ++death) {
        At("Nails/nail").Destroy();
        Hub().KillPlayer();
        Step();
        EXPECT_NEAR(PlayUntil([] { return bool(FindObject("nail")); }), 1, 0.05f);
        Play(2);
    }
}

}  // namespace
}  // namespace talvoro
