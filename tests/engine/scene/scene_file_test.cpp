/*
 * Loads small scenes written as text and checks the live objects that come out. One long scene
 * covers templates, worlds and references, and the others cover copying, events and errors. Probe
 * is registered in the fixture's constructor, ahead of the test bodies, because the scenes name it
 * as a component. Objects are then looked up by path with At.
 */
#include <gmock/gmock.h>

#include "support/probe.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class SceneFileTest : public Stage {
protected:
    SceneFileTest() { Register<Probe>(); }
};

// The children are written once but appear under both Outside and Inside, where the second lies
// 500 lower. The lamp sits half a unit above the post's height. Outside that gives 1 + 3 + 0.5 =
// 4.5. Inside the height is 4 and the post is turned 90 degrees, so the 4.5 points to the left: x
// is 10 - 4.5 = 5.5 and y stays at -499.
TEST_F(SceneFileTest, AStretchWrittenOnceDiffersByWorldAndRefersWithinItsOwn) {
    Load(R"(
        - use: test/worlds
          children:
            - use: test/post
              with: {height: 3}
              at: [10, 1]
              ./lamp: {Probe: {power: 7}}
              when world=inside: {with: {height: 4}, angle: 90}
            - {name: guard, Probe: {partner: lamp}}
            - {name: stone$i, repeat: 2, at: [=$i * 2 + 1, 0]})");
    EXPECT_EQ(At("Outside/post/lamp").Position(), Vec3(10, 4.5f, 0));
    EXPECT_EQ(At("Inside/post/lamp").Position(), Vec3(5.5f, -499, 0));
    EXPECT_EQ(At<Probe>("Inside/post/lamp").power, 7);
    EXPECT_NEAR(At<Probe>("Inside/post/lamp").color.a, 0.5f, 0.01f);
    EXPECT_FALSE(At("Outside/post").Child("moth"));
    EXPECT_TRUE(At("Inside/post").Child("moth"));
    // The guard names only "lamp", yet it must find the one in its own world, not the first one
    // made.
    EXPECT_EQ(At<Probe>("Inside/guard").partner->Owner().Path(), "/Inside/post/lamp");
    // The repeat index starts at 0, so stone1 is at 1 * 2 + 1 = 3.
    EXPECT_EQ(At("Outside/stone1").Position().x, 3);
}

TEST_F(SceneFileTest, AnObjectCanBeMadeAgainAsItWasWritten) {
    Load(R"(
        set: {world: outside}
        children:
          - {name: keeper, Probe: {spawn: {like: section}}}
          - {name: section, use: test/post, ./lamp: {Probe: {partner: keeper}}})");
    // Changing the live object must not leak into the copy, which is built from what was written
    // and so has a power of 2.
    At<Probe>("section").power = 99;
    const Ref<Object> fresh = At<Probe>("keeper").spawn.Make({.position = Vec3(5, 0, 0)});
    EXPECT_EQ(fresh->Get<Probe>()->power, 2);
    // References inside the section point into the copy, hence x 5, while the lamp's reference to
    // the keeper, which lies outside the section, still leads to the original.
    EXPECT_EQ(fresh->Get<Probe>()->partner->Position().x, 5);
    EXPECT_EQ(fresh->Get<Probe>()->partner->partner->Owner().name, "keeper");
}

TEST_F(SceneFileTest, EventsCallActionsSetFieldsAndSkipWhatIsGone) {
    Load(R"(
        - name: a
          Probe: {onDone: [gone:Boost(1), b:Probe.Boost, b:Probe.color.a = 0.25, b:SetActive(false)]}
        - {name: b, Probe: }
        - {name: gone, Probe: })");
    // The target of the first call is destroyed before the event fires, so the three calls after
    // it show that a dead target is skipped without ending the list.
    At("gone").DestroyNow();
    At<Probe>("a").onDone.Fire(4.0f);
    EXPECT_EQ(At<Probe>("b").power, 5);
    EXPECT_EQ(At<Probe>("b").color.a, 0.25f);
    EXPECT_FALSE(At("b").IsActive());
}

TEST_F(SceneFileTest, AMistakeStopsTheLoadWithFileLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prob: {}", "test:2: there is no component or key \"Prob\""},
        {"Probe: {Power: 1}", "test:2: Probe has no field \"Power\""},
        {"Probe: {power: much}", "test:2: expected a number, found \"much\""},
        {"Probe: {partner: ./nobody}", "test:2: no object \"./nobody\" from /a"},
        {"Probe: {stops: [{wait: 1}]}", "test:2: Stop needs the field \"place\""},
        {"Probe: {onDone: Bost(1)}", "test:2: /a has no component with the action \"Bost\""},
        {"at: [$x, 0]", "test:2: there is no value called \"x\" here"},
        {"at: [=1 / 0, 0]", "test:2: can't work out \"1 / 0\""},
        {"./lamp: {}", "test:2: there is no \"./lamp\" to override"},
        {"use: test/post\n  with: {hight: 1}", "test:3: test/post has no parameter \"hight\""},
        {"use: ../scenes/Bare", "test:2: there is no template \"../scenes/Bare\""},
        {"use: test/loop",
         "tests/templates/test/loop.yaml:2: the template \"test/loop\" uses itself"},
        {"name: b", "test:2: \"name\" is given twice"},
    };
    for (const auto& [line, message] : cases) {
        const std::string scene = "- name: a\n  " + line;
        // The message has to match in full, so a change of wording in the loader must be made here
        // too.
        EXPECT_THAT([&] { Load(scene); }, ::testing::ThrowsMessage<ContentError>(message));
    }
}

}  // namespace
}  // namespace talvoro
