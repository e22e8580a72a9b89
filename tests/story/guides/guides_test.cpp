/*
 * Puts story props and hints into a level described as text, brings the cat to them and checks
 * what they show and how long they hold its input. Walking matters where the prop has to stop a
 * moving cat; elsewhere the cat is simply put in place. Several tests then repeat the approach, in
 * the other world or after a second Begin, to see that a show which has run stays quiet.
 */
#include "cat/camera/camera_controller.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/area.h"
#include "story/guides/reminders.h"
#include "story/quests/story_flags.h"
#include "support/story_level.h"

namespace talvoro {
namespace {

class Guides : public StoryLevel {
protected:
    // Looks a component up by object name below one of the two worlds. The results are
    // dereferenced unchecked, so the object and its T must exist there.
    template <class T>
    static T& The(const std::string& name, const std::string& world = "Outside") {
        return *Find("/Story/" + world, name)->Get<T>();
    }
    // Holds Right until input is taken away, for 5 s at most. The release matters: a key left down
    // would make the cat walk on once input returns.
    void WalkUntilStopped() {
        Input::Feed(Control::Right, true);
        PlayUntil([] { return !HasInput(); }, 5);
        Input::Feed(Control::Right, false);
    }
};

TEST_F(Guides, TheShrineShowsItsGiftOffFromEitherWorld) {
    for (const bool inside : {false, true}) {
        Begin("{use: story/shrine, at: [10, 0]}");
        // The ability is taken away first, so finding it later proves that the shrine gave it.
        Cat().jumpProc->multijump = false;
        if (inside) Switch();
        WalkUntilStopped();
        EXPECT_NEAR(PlayUntil(HasInput), 9, 0.1f);
        Play(0.5f);
        EXPECT_TRUE(Cat().jumpProc->multijump);
        EXPECT_EQ(Cat().jumpProc->jumpSpeed, 7);
        EXPECT_NEAR(Cat().Position().y, 4.3f, 0.1f) << "on the block";
        EXPECT_EQ(The<Animator>("leap6").State(), "paint");
    }
}

TEST_F(Guides, AMuralPaintsItselfInBothWorldsAndAPaintingGivesTheDoubleJump) {
    Begin(
        "{use: story/mural, at: [20, 0], with: {tale: home}}, {use: story/painting, at: [50, 0]}");
    // Joins the first letter of each stroke's state in child order. The empty string expected
    // first means that no strokes are found yet, not that their states are empty.
    const auto states = [] {
        std::string all;
        for (const auto& stroke : At("/Story/Outside/mural").GetAllInChildren<Animator>()) {
            all += stroke->State().front();
        }
        return all;
    };
    EXPECT_EQ(states(), "");
    PutCat(20);
    Play(0.6f);
    // Eight strokes in two equal groups of four: after 0.6 s half of each group is in a p state
    // and the other half still in a b state.
    EXPECT_EQ(states(), "ppbbppbb");
    Play(2);
    EXPECT_EQ(states(), "gggggggg");

    Cat().jumpProc->multijump = false;
    PutCat(50);
    Play(0.7f);
    EXPECT_TRUE(Cat().jumpProc->multijump);
    EXPECT_EQ(Hub()._animator->State(), "lookBack");
}

TEST_F(Guides, AFlyoverPlaysOnceForBothWorlds) {
    Begin("{use: story/flyover, at: [5, 0], with: {points: [[30, 5]], times: [1], holds: [1]}}");
    WalkUntilStopped();
    Hub().Pause();
    Play(10);
    EXPECT_FALSE(HasInput()) << "it holds in a pause";
    Hub().Resume();
    // The point is an offset from the flyover, 5 + 30 = 35, so beyond 34 the camera has
    // practically arrived.
    PlayUntil([] { return Hub()._cameraController->Position().x > 34; }, 3);
    PlayUntil(HasInput);
    for (int world = 0; world < 2; ++world) {
        // The cat is put outside first, so that the next line is a fresh entry in whichever world
        // is being tried.
        PutCat(2);
        PutCat(5);
        EXPECT_TRUE(HasInput());
        Switch();
    }
}

TEST_F(Guides, TheSpiritsMakeTheirStandOnceInTheCatsWorld) {
    const std::string stand = "{use: story/stand, at: [8, 0]}";
    Begin(stand);
    Switch();
    WalkUntilStopped();
    EXPECT_NEAR(PlayUntil(HasInput), 7, 0.1f);
    const Vec3 first = Find("/Story", "van")->Descendant("spirit")->Position();
    EXPECT_NEAR(first.x, 14.4f, 0.1f);
    // The inner world lies 500 below, so this height shows that the stand took place where the cat
    // had switched to.
    EXPECT_NEAR(first.y, -500, 0.1f);

    Begin(stand);
    PutCat(8);
    EXPECT_TRUE(HasInput());
    EXPECT_FALSE(Shows("/Story", "van"));
}

TEST_F(Guides, AGlimpseStopsTheCatOnceAndOnlyFromTheLeft) {
    const std::string glimpse = "{use: hints/glimpse, at: [8, 0]}";
    Begin(glimpse);
    WalkUntilStopped();
    Play(1);
    const Vec3 apart = Hub()._cameraController->Position() - Find("/Story", "peek")->Position();
    EXPECT_NEAR(apart.x, 0, 0.3f);
    // The camera lines up with the peek in x but stays 500 above it, looking at the matching place
    // in its own world.
    EXPECT_NEAR(apart.y, 500, 0.3f);
    PlayUntil(HasInput, 4);
    Step(5);
    EXPECT_TRUE(HasInput());

    Begin(glimpse);
    // This time the cat arrives at 9, to the right of the glimpse at 8.
    PutCat(9);
    EXPECT_TRUE(HasInput());
}

TEST_F(Guides, HintsFadeWithTheCatsComingAndGoing) {
    Begin(
        "{use: hints/use, at: [10, 0], RemindShow: {duration: 2}}, "
        "{use: hints/tip, at: [30, 0], with: {what: jump}}, "
        "{use: hints/caption, at: [50, 0], with: {key: TaleWood}}");
    PutCat(10);
    Play(1);
    EXPECT_TRUE(HasButton("X"));
    PutCat(15);
    Play(0.5f);
    EXPECT_FALSE(HasButton("X"));
    // With a duration of 2, one second brings the alpha to 0.5 and half a second out takes off
    // 0.25, leaving 0.25. Fading out from full would give 0.75.
    EXPECT_NEAR(The<Sprite>("pool").color.a, 0.25f, 0.04f) << "out from where it had got to";

    PutCat(50);
    Play(1);
    PutCat(58);
    // The caption outlasts the cat's leaving: it is still full after 1.8 s and gone after 3 s.
    Play(1.8f);
    EXPECT_EQ(The<AlphaGroup>("line").alpha, 1);
    Play(1.2f);
    EXPECT_EQ(The<AlphaGroup>("line").alpha, 0);

    PutCat(30);
    Play(0.5f);
    EXPECT_EQ(The<AlphaGroup>("card").alpha, 1);
    // The cat's death has to clear the card as well, without the cat walking away from it.
    Hub().KillPlayer();
    Play(1);
    EXPECT_EQ(The<AlphaGroup>("card").alpha, 0);
}

TEST_F(Guides, SignsFollowTheSideThatTheCatLeavesOnAndLightsGoOut) {
    Begin(
        "{use: hints/signpost, at: [10, 0]}, {use: hints/lights, at: [20, 1], with: {points: [[0, "
        "0]]}}");
    Press(Control::Right, 1.6f);
    EXPECT_EQ(The<Animator>("post").State(), "up");
    Press(Control::Left, 1.6f);
    EXPECT_EQ(The<Animator>("post").State(), "down");

    const auto motes = At("/Story/Outside/lights").GetAllInChildren<Particles>();
    // Asserted and not just expected, because the lines below index both entries.
    ASSERT_EQ(motes.size(), 2);
    EXPECT_TRUE(motes[0]->IsPlaying());
    PutCat(32);
    Play(2);
    EXPECT_FALSE(motes[0]->IsPlaying() || motes[1]->IsPlaying());
}

}  // namespace
}  // namespace talvoro
