/*
 * Plays each quest through and checks which of its parts are shown before, during and after. Begin
 * builds the level anew but keeps the story's progress, so a second Begin stands for a later
 * scene. The order inside a test therefore matters: an item is picked up in one scene, used in the
 * next, and the result is looked for in a third.
 */
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "story/quests/squirrel.h"
#include "story/quests/story_flags.h"
#include "support/story_level.h"

namespace talvoro {
namespace {

class Quests : public StoryLevel {
protected:
    static constexpr const char* kRoot = "/Story/Outside";
    static bool Shows(const std::string& name) { return StoryLevel::Shows(kRoot, name); }
    static Timeline& Film(const std::string& name) { return *Find(kRoot, name)->Get<Timeline>(); }

    // How far right the cat gets from `x` in two seconds.
    float WalkFrom(float x) {
        // A blocked cat ends close to where it was put, so callers compare the result with their
        // own x: below 22 from 19 is a closed way, above 27 an open one.
        PutCat(x);
        Press(Control::Right, 2);
        return Cat().Position().x;
    }
};

TEST_F(Quests, TheCatWalksUpToTheTurtleFromTheRightAndItStaysAfloat) {
    Begin("{use: story/turtle}");
    // Takes a height as well, because the places around the turtle lie far below the ground line.
    // The 0.6 s before the key lets the cat arrive first.
    const auto useAt = [this](Vec2 place) {
        Cat().SetPosition({place, 0});
        Play(0.6f);
        Press(Control::Interact);
    };
    useAt({685.3f, -11.7f});
    EXPECT_FALSE(ReadStory().helpTurtleDone) << "at or left of the edge";

    useAt({692, -12.7f});
    EXPECT_FALSE(HasInput());
    PlayUntil(HasInput);
    // From 692 the cat has walked about 5 to the left before it kicks.
    EXPECT_NEAR(Cat().Position().x, 687.1f, 0.15f);
    EXPECT_EQ(Hub()._animator->State(), "Kick");
    EXPECT_FALSE(Shows("afloat"));
    Play(3.7f);
    EXPECT_TRUE(Shows("afloat"));

    Begin("{use: story/turtle}");
    EXPECT_FALSE(Shows("stuck"));
    Cat().SetPosition({679.5f, -11, 0});
    // The turtle is already afloat in this scene, so from -11 the cat should come up past -7, a
    // rise of 4, within 3 s.
    PlayUntil([] { return Cat().Position().y > -7; }, 3);
}

TEST_F(Quests, TheRabbitPleadsOnceAndOpensHerDenForACarrotFromAnEarlierScene) {
    const std::string both = "{use: story/carrot, at: [10, 0]}, {use: story/rabbit, at: [20, 0]}";
    Begin(both);
    UseAt(10);
    EXPECT_FALSE(Shows("item"));
    UseAt(19);
    EXPECT_TRUE(Film("plea").IsPlaying()) << "the carrot is read once, at the start";
    Play(6);
    PutCat(5);
    UseAt(19);
    EXPECT_FALSE(Film("plea").IsPlaying());
    EXPECT_FALSE(HasButton("X"));
    EXPECT_LT(WalkFrom(19), 22);

    Begin(both);
    EXPECT_FALSE(Shows("item"));
    EXPECT_FALSE(Shows("after"));
    UseAt(19);
    // Leaves and comes back while the show is still running.
    PutCat(5);
    UseAt(19);
    EXPECT_FALSE(HasButton("X")) << "the running show is not offered again";
    Play(6.3f);
    EXPECT_FALSE(Shows("quest"));
    EXPECT_TRUE(Shows("after"));

    Begin(both);
    EXPECT_FALSE(Shows("quest"));
    EXPECT_TRUE(Shows("after"));
    EXPECT_GT(WalkFrom(19), 27);
}

TEST_F(Quests, TheSquirrelTakesAFlowerThatIsKeptButNotSaved) {
    // The flower's place is an offset from the squirrel: 20 - 9 = 11, which is where the cat looks
    // for it.
    const std::string squirrel = "{use: story/squirrel, at: [20, 0], with: {flower: [-9, 0]}}";
    Begin(squirrel);
    UseAt(19);
    EXPECT_EQ(Find(kRoot, "Squirrel")->Get<Animator>()->State(), "PointTheFlower");
    UseAt(11);
    EXPECT_FALSE(TalkWithSquirrel::pickedFlower) << "it grows inside";
    Switch();
    UseAt(11);
    EXPECT_TRUE(Shows("here"));
    // The flower is held in a static member that outlives Begin, and the saved story knows nothing
    // of it.
    EXPECT_FALSE(ReadStory().hasFlower);

    Begin(squirrel);
    EXPECT_FALSE(Shows("after"));
    UseAt(19);
    Play(5.8f);
    EXPECT_FALSE(Shows("quest"));
    EXPECT_TRUE(Shows("after"));

    // With the flower forgotten, the finished quest can come from the saved story alone.
    TalkWithSquirrel::pickedFlower = false;
    Begin(squirrel);
    EXPECT_FALSE(Shows("quest"));
    EXPECT_TRUE(Shows("after"));
}

TEST_F(Quests, TheCobwebBurnsOnceForATorchFromAnEarlierScene) {
    const std::string both = "{use: story/torch, at: [10, 0]}, {use: story/cobweb, at: [20, 0]}";
    Begin(both);
    UseAt(10);
    // Tugging without a usable torch settles nothing, so the second try must play the same film.
    for (int press = 0; press < 2; ++press) {
        UseAt(20);
        EXPECT_TRUE(Film("tug").IsPlaying());
        Play(2.5f);
    }
    EXPECT_FALSE(ReadStory().burnCobwebDone);

    Begin(both);
    EXPECT_FALSE(Shows("item"));
    UseAt(20);
    // The web gives way between 4.8 s and 5.3 s of the show.
    Play(4.8f);
    EXPECT_FALSE(Shows("after"));
    Play(0.5f);
    EXPECT_TRUE(Shows("after"));
    EXPECT_FALSE(Shows("caught"));
    // The button is forced to appear, so the quest itself has to refuse a second burning, not just
    // the missing button.
    Hub().input->TouchInput()->ShowXButton();
    UseAt(20);
    EXPECT_FALSE(Film("burn").IsPlaying());

    Begin(both);
    EXPECT_FALSE(Shows("web"));
    EXPECT_TRUE(Shows("after"));
}

TEST_F(Quests, WithoutItsShowTheRabbitIsNotHelped) {
    // Set before Begin, because the carrot is read once when the scene starts.
    SetStoryFlag(&CutSceneStateConfig::hasCarrot);
    Begin("{use: story/rabbit, at: [20, 0], ./quest: {PointTheCave: {timeline2: ./plea}}}");
    // Destroyed at once, so the reference to the show is already dead when the cat asks for it.
    // The quest must then log the gap and leave its flag unset, or the rabbit would count as
    // helped without any show.
    Film("plea").Owner().DestroyNow();
    UseAt(19);
    EXPECT_TRUE(Logged("timeline2未设置"));
    EXPECT_FALSE(ReadStory().helpRabbitDone);
}

}  // namespace
}  // namespace talvoro
