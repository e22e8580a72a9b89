/*
 * Exercises object lifetime through scenes written as text: hook order, destruction, copying,
 * reparenting and scene loading. Probes append each hook to a shared log, Probe::heard, and pass
 * it to Probe::react, which lets a test act from inside a hook. Step advances the stage, so checks
 * before and after it separate immediate effects from deferred ones.
 */
#include <gmock/gmock.h>

#include "support/probe.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using ::testing::ElementsAre;

class LifeTest : public Stage {
protected:
    LifeTest() { Register<Probe, EarlyProbe>(); }
    // The reaction is static and would otherwise carry over into the next test.
    ~LifeTest() override { Probe::react = {}; }
};

TEST_F(LifeTest, HooksRunByOrderThenCreationAndInactiveObjectsWait) {
    Load("[{name: a, Probe: }, {name: off, active: false, Probe: }, {name: hub, EarlyProbe: }]");
    Step();
    // The hub is listed last but heard first, since order outranks creation. Create and enable run
    // as a pair per object, while start waits until both objects are enabled.
    EXPECT_THAT(Probe::heard, ElementsAre("hub create", "hub enable", "a create", "a enable",
                                          "hub start", "a start", "hub tick", "a tick"));
    Probe::heard.clear();
    At("off").SetActive(true);
    EXPECT_THAT(Probe::heard, ElementsAre("off create", "off enable"));
}

TEST_F(LifeTest, ReferencesTestFalseAfterDestructionEvenWhenTheirSlotIsReused) {
    Load("[{name: a, children: [{name: b, Probe: }]}]");
    const Ref<Probe> probe = At<Probe>("b");
    At("a").Destroy();
    // Destroy is deferred, so the reference holds until the next Step.
    EXPECT_TRUE(probe);
    Step();
    // New probes are added to occupy the freed slot; the old reference must not take one of them
    // for its target.
    for (int i = 0; i < 8; ++i) Object::Create()->Add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_DEATH(probe->Boost(1), "empty reference");
}

TEST_F(LifeTest, AnyHookMayDestroyItsOwnObjectOrItsParent) {
    for (const std::string_view when :
         {"create", "enable", "start", "tick", "disable", "destroy"}) {
        SCOPED_TRACE(when);
        Probe::heard.clear();
        Probe::react = [when](Probe& probe, std::string_view hook) {
            if (hook != when || probe.Owner().name != "b") return;
            // Fetched first, because the probe's owner can't be asked for its parent once it is
            // destroyed.
            const Ref<Object> parent = probe.Owner().Parent();
            probe.Owner().DestroyNow();
            if (parent) parent->DestroyNow();
        };
        Load("[{name: a, Probe: , children: [{name: b, Probe: }, {name: c, Probe: }]}]");
        Step();
        // The disable and destroy cases need this call to set them off; in the earlier cases b is
        // already gone.
        if (const Ref<Object> b = FindObject("b")) b->DestroyNow();
        Step();
        EXPECT_EQ(Object::LiveCount(), 0);
        for (const std::string name : {"a", "b", "c"}) {
            const auto count = [&](const char* hook) {
                return std::ranges::count(Probe::heard, name + hook);
            };
            // Equal counts may both be zero, as an object destroyed early enough never hears
            // either hook.
            EXPECT_EQ(count(" create"), count(" destroy")) << name;
            EXPECT_EQ(count(" enable"), count(" disable")) << name;
        }
    }
}

TEST_F(LifeTest, ACopyRemapsTheReferencesInsideItAndKeepsThoseOutside) {
    Load(R"(
        - {name: far, Probe: }
        - name: a
          Probe: {partner: ./b, onDone: ./b:Boost(2), stops: [{place: far}, {place: ./b}]}
          children: [{name: b, Probe: }])");
    const Ref<Object> copy = Copy(At("a"));
    const Probe& probe = *copy->Get<Probe>();
    probe.onDone.Fire();
    EXPECT_EQ(&probe.partner->Owner(), copy->Child("b").Get());
    EXPECT_EQ(probe.stops[0].place->name, "far");
    EXPECT_EQ(probe.stops[1].place, copy->Child("b"));
    // Boost(2) takes the copied b from 1 to 3, while the original stays at 1.
    EXPECT_EQ(probe.partner->power, 3);
    EXPECT_EQ(At<Probe>("/a/b").power, 1);
}

TEST_F(LifeTest, ReparentingKeepsTheWorldPoseAndTwoHalfTurnsReadZero) {
    Load(R"(
        - {name: board, at: [900, -500], rotation: [0, 180, 30], scale: [2, 2, 2]}
        - {name: cat, at: [901, -499], angle: -10})");
    Object& cat = At("cat");
    cat.SetParent(At("board"));
    EXPECT_LT(glm::distance(cat.Position(), Vec3(901, -499, 0)), 1e-3);
    // Angles read from 0 up to 360, so -10 comes back as 350.
    EXPECT_LT(glm::distance(cat.Angles(), Vec3(0, 0, 350)), 1e-2);
    EXPECT_EQ(cat.WorldScale(), Vec3(1));

    Object& model = *Object::Create();
    model.Rotate({0, 180, 0});
    EXPECT_EQ(model.Angles(), Vec3(0, 180, 0));
    model.Rotate({0, 180, 0});
    EXPECT_EQ(model.Angles(), Vec3(0));
}

TEST_F(LifeTest, ALoadWaitsForActivationAndSparesWhatIsKept) {
    Load("[{name: service}, {name: old}]");
    const Ref<Object> service = At("service");
    const Ref<Object> old = At("old");
    service->KeepAcrossLoads();
    // Keeping the service takes it out of the active scene's roots, leaving only old.
    EXPECT_EQ(ActiveScene().Roots().size(), 1);

    LoadScene("Bare", LoadMode::OnTop);
    Step();
    EXPECT_TRUE(FindObject("Stone"));
    EXPECT_EQ(ActiveScene().Name(), "Test");
    UnloadScene("Bare");

    const auto load = LoadSceneInBackground("Bare");
    load->allowActivation = false;
    Play(1);
    // A load held back from activation stops at 0.9, and its objects can't be found yet.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(FindObject("Stone"));
    load->allowActivation = true;
    Step();
    EXPECT_EQ(ActiveScene().Name(), "Bare");
    EXPECT_TRUE(service);
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace talvoro
