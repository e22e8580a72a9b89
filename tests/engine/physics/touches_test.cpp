/*
 * Runs bodies and triggers step by step and checks both where they end up and what they are told
 * on the way. Ear, a component put on objects in the scenes, writes each callback down as text,
 * and Heard hands that list over and empties it. In that way each check sees what came since the
 * one before, and a callback that comes twice shows as well as one that is left out.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down whom it meets: "+" for an enter, "-" for a leave.
class Ear : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    // Runs inside the callback, which lets a case end a touch while its enter is still being told.
    std::function<void(Collider&)> onEnter;

    void OnBodyEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().name);
        if (onEnter) onEnter(other);
    }
    void OnBodyStay(Collider&) override { ++stays; }
    void OnBodyLeave(Collider& other) override { heard.push_back("-" + other.Owner().name); }
    void OnShapeEnter(Collider& other) override { heard.push_back("+2D " + other.Owner().name); }
    void OnContactBegin(const Contact& c) override {
        heard.push_back("hit " + c.other.Owner().name);
    }
    void OnContactEnd(const Contact& c) override { heard.push_back("off " + c.other.Owner().name); }
};

class Physics : public Stage {
protected:
    Physics() {
        // Scenes name Ear in their text, so it has to be registered before the first load.
        Register<Ear>();
        // One frame is one physics step here, so Step(3) means three rounds of callbacks.
        frameSeconds = Clock::kStep;
    }

    static std::vector<std::string> Heard(const std::string& name) {
        return std::exchange(At<Ear>(name).heard, {});
    }

    // Walker waits to one side of zones that all stand still. Behind and Flat share A's place on
    // the plane, but one is 5 away in depth and the other is of the 2D family, so Walker must hear
    // of neither.
    void LoadZones() {
        Load(R"(
- {name: A, BoxVolume: {isTrigger: true}, Ear: {}}
- {name: B, at: [0, -500], SphereVolume: {isTrigger: true}, Ear: {}}
- {name: Scenery, at: [0, -501], BoxVolume: {size: [1, 1.2], isTrigger: true}, active: false}
- {name: Behind, at: [0, 0, 5], BoxVolume: {isTrigger: true}}
- {name: Flat, BoxCollider: {isTrigger: true}}
- {name: Walker, at: [9, 0], BoxVolume: {size: 0.5, isTrigger: true}, Ear: {}}
)");
        Step(2);
    }

    void Put(const std::string& name, Vec2 place) {
        At(name).SetPosition({place, 0});
        Step();
    }
};

TEST_F(Physics, TriggersMovedByHandEnterStayAndLeave) {
    LoadZones();
    At("Scenery").SetActive(true);
    Put("Walker", {0, 0});
    Step(3);
    // Put has made the step that enters; each of the three after it is a stay.
    EXPECT_EQ(At<Ear>("A").stays, 3);
    Put("Walker", {0, -500});
    EXPECT_THAT(Heard("Walker"), ElementsAre("+A", "-A", "+B"));
    EXPECT_THAT(Heard("A"), ElementsAre("+Walker", "-Walker"));
    EXPECT_THAT(Heard("B"), ElementsAre("+Walker")) << "two volumes that never moved don't meet";
}

TEST_F(Physics, EveryEnterGetsItsLeave) {
    const std::function<void()> ends[] = {
        [] { At("A").SetActive(false); },
        [] { At<Collider>("A").SetEnabled(false); },
        [] { At("A").DestroyNow(); },
        [] { At<Collider>("Walker").SetEnabled(false); },
    };
    for (const auto& end : ends) {
        // Each ending is tried after the enter and from within it. The order must be the same both
        // times, enter before leave.
        for (const bool duringEnter : {false, true}) {
            LoadZones();
            if (duringEnter) At<Ear>("A").onEnter = [&](Collider&) { end(); };
            Put("Walker", {0, 0});
            if (!duringEnter) end();
            EXPECT_THAT(Heard("Walker"), ElementsAre("+A", "-A"));
            // Further steps must not tell the leave a second time.
            Step(2);
            EXPECT_THAT(Heard("Walker"), IsEmpty());
        }
    }
}

TEST_F(Physics, AVolumeSwitchedOnMeetsABodyAtRest) {
    Load(R"(
- {name: Jet, BoxVolume: {isTrigger: true}, active: false, Ear: {}}
- name: Sitter
  Body3D: {isKinematic: true}
  Ear: {}
  children: [{name: Paw, BoxVolume: {}}, {name: Whisker, at: [0, 0.9], BoxVolume: {size: 0.7, isTrigger: true}}]
)");
    // The second round shows that a touch cut short by switching off leaves nothing behind that
    // would keep the next one from being told.
    for (int flare = 0; flare < 2; ++flare) {
        Step(2);
        At("Jet").SetActive(true);
        Step();
        At("Jet").SetActive(false);
        // Read with no step in between, so the leave has to come from the switching off itself.
        EXPECT_THAT(Heard("Sitter"), ElementsAre("+Jet", "-Jet"));
        EXPECT_THAT(Heard("Jet"), ElementsAre("+Paw", "-Paw"));
    }
}

TEST_F(Physics, RocksRollDownTheirOwnFamilysGroundAndComeToRest) {
    Load(R"(
- name: Hill
  at: [900, -500]
  PolygonCollider: {points: [[-1, 5], [10, 0], [14, 0], [14, 6], [15, 6], [15, -2], [-1, -2]]}
  PolygonVolume: {}
- {name: Flat, at: [900, -494], CircleCollider: {}, Body2D: {spinDrag: 2}, Ear: {}}
- {name: Deep, at: [900, -494], SphereVolume: {}, Body3D: {spinDrag: 2}}
- {name: Behind, at: [900, -494, 9], SphereVolume: {}, Body3D: {}}
- {name: Gate, at: [905, -497], BoxCollider: {size: [1, 9], isTrigger: true}}
)");
    Play(2);
    EXPECT_GT(At<RigidBody>("Flat").Velocity().x, 1);
    EXPECT_NE(At("Flat").Angle(), 0);
    Play(12);
    // The two rocks roll on different shapes of the same hill, Flat on its 2D collider and Deep on
    // its 3D volume. The floor is at -500 and a rock's radius is 0.5, hence -499.5. Their velocity
    // is compared with exactly zero, so both must have come to full rest.
    for (const char* rock : {"Flat", "Deep"}) {
        EXPECT_EQ(At<RigidBody>(rock).Velocity(), Vec2{});
        EXPECT_NEAR(At(rock).Position().y, -499.5f, 0.02f);
        EXPECT_GT(At(rock).Position().x, 910);
    }
    // At depth 9 the hill isn't there for it, so it falls past.
    EXPECT_LT(At("Behind").Position().y, -600);
    // One hit for the whole way down: rolling over the corner between slope and floor must not
    // count as leaving the hill and hitting it again.
    EXPECT_THAT(Heard("Flat"), ElementsAre("hit Hill", "+2D Gate"));

    At("Hill").SetActive(false);
    Play(1);
    EXPECT_THAT(Heard("Flat"), ElementsAre("off Hill"));
    EXPECT_LT(At("Flat").Position().y, -503) << "a sleeping rock wakes when its ground goes";
}

TEST_F(Physics, ABodyHangsFallsTakesImpulsesAndFreezes) {
    Load("[{name: Rock, CircleCollider: {radius: 2}, Body2D: {mass: 20, isKinematic: true}}]");
    auto& rock = At<RigidBody>("Rock");
    // A kinematic body ignores the impulse and doesn't save it up: after the second push the speed
    // is 100 / 20 = 5, not 10.
    rock.Push({100, 0}, ForceMode::Impulse);
    Play(1);
    EXPECT_EQ(rock.Position(), Vec3{});

    rock.isKinematic = false;
    rock.Push({100, 0}, ForceMode::Impulse);
    Play(1);
    EXPECT_NEAR(rock.Velocity().x, 5, 0.01f);
    EXPECT_NEAR(rock.Velocity().y, -RigidBody::kGravity, 0.01f);

    rock.SetPosition({0, 100, 0});
    Step(2);
    EXPECT_NEAR(rock.Position().y, 100, 0.5f);

    rock.frozen = true;
    const Vec3 held = rock.Position();
    Play(1);
    EXPECT_EQ(rock.Position(), held);
    EXPECT_EQ(rock.Velocity(), Vec2{});
}

TEST_F(Physics, ABodyMovesEvenlyWhenFramesAndStepsDiffer) {
    frameSeconds = 1.0f / 60;
    Load("[{name: Puck, CircleCollider: {}, Body2D: {gravityScale: 0}}]");
    At<RigidBody>("Puck").SetVelocity({6, 0});
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = At("Puck").Position().x;
        Step();
        // 6 a second over 60 frames is 0.1 a frame, also in frames that hold no physics step or
        // more than one.
        EXPECT_NEAR(At("Puck").Position().x - before, 0.1f, 0.001f);
    }
}

TEST_F(Physics, ALiftCarriesARock) {
    Load(
        "[{name: Lift, BoxCollider: {size: [4, 1]}}, {name: Crate, at: [0, 1], BoxCollider: {}, "
        "Body2D: {}}]");
    Play(2);
    for (int step = 1; step <= 200; ++step)
        Put("Lift", Vec2(0.02f, 0.01f) * static_cast<float>(step));
    // After 200 steps of 0.02 and 0.01 the lift is at (4, 2). The crate's centre rides 0.5 + 0.5
    // above the lift's.
    EXPECT_NEAR(At("Crate").Position().x, 4, 0.2f);
    EXPECT_NEAR(At("Crate").Position().y, 3, 0.05f);
}

TEST_F(Physics, AHingedPlankTipsToItsLimitAndSpringsBack) {
    Load(R"(
- name: Plank
  at: [5, 5]
  BoxVolume: {size: [6, 0.3]}
  Body3D: {mass: 2, spinDrag: 3, hinge: {minAngle: -20, maxAngle: 20, spring: 30}}
)");
    // The push meets the plank 3 to the right of its hinge and turns it clockwise. It is given
    // again before each step, to hold the plank against its spring.
    for (int step = 0; step < 100; ++step) {
        At<RigidBody>("Plank").PushAt({0, -20}, {8, 5}, ForceMode::Force);
        Step();
    }
    // The limit of -20 degrees, as Angle counts it from 0 to 360.
    EXPECT_NEAR(At("Plank").Angle(), 340, 2.5f);
    EXPECT_NEAR(glm::distance(At("Plank").Position(), Vec3(5, 5, 0)), 0, 0.01f);
    Play(5);
    // Compared as a difference, since an angle just below zero reads as nearly 360.
    EXPECT_NEAR(AngleDelta(At("Plank").Angle(), 0), 0, 2);
}

}  // namespace
}  // namespace talvoro
