/*
 * Lets the cat lie down at the music box and checks that listening takes its controls away and
 * that every way of ending gives them back. The tests share two steps: LieDownFrom plays until the
 * box is listening, and ExpectAllGivenBack waits and then checks input, buttons, light and
 * timelines together.
 */
#include "story/quests/music_box.h"

#include "engine/motion/timeline.h"
#include "engine/render/renderer.h"
#include "support/story_level.h"

namespace talvoro {
namespace {

class Listening : public StoryLevel {
protected:
    void SetUp() override { Begin("{use: story/music_box, at: [20, 0]}"); }
    static MusicBoxInside& Box() { return At<MusicBoxInside>("/Story/Outside/music_box/inside"); }
    static float Light() { return Box().magicStone->OwnMaterial()->GetFloat("_Alpha"); }

    // Returns once the box is listening, which comes before input is given back.
    void LieDownFrom(float x) {
        UseAt(x);
        PlayUntil([] { return Box().listening; }, 4);
    }
    void ExpectAllGivenBack() {
        Play(4);  // past the delayed step
        EXPECT_FALSE(Box().isPlaying);
        EXPECT_TRUE(HasInput());
        EXPECT_TRUE(HasButton("Jump"));
        EXPECT_TRUE(HasButton("ChangeWorld"));
        EXPECT_FALSE(HasButton("Skip"));
        EXPECT_LT(Light(), 0.05f);
        EXPECT_TRUE(Box().timeline1->IsPlaying());
        EXPECT_FALSE(Box().timeline3->IsPlaying());
    }
};

TEST_F(Listening, StartsFromEitherWorldAndSideAndEndsWithAStep) {
    // One start is left of the box at 20 and one right of it; both must end with the cat in the
    // same place.
    for (const float x : {17.3f, 22.6f}) {
        LieDownFrom(x);
        EXPECT_FALSE(Hub().IsOutside);
        EXPECT_NEAR(Cat().Position().x, 20, 0.15f);
        // Input returns after about 3.2 s, but with Skip in place of Jump, so that a step can end
        // the listening.
        EXPECT_NEAR(PlayUntil(HasInput), 3.2f, 0.1f);
        EXPECT_GT(Light(), 0.95f);
        EXPECT_FALSE(HasButton("Jump"));
        EXPECT_TRUE(HasButton("Skip"));
        Press(Control::Left, 0.1f);
        ExpectAllGivenBack();
    }
}

TEST_F(Listening, GivesEverythingBackHoweverItEnds) {
    // At 3.5 s input is already back, since that takes 3.2 s; 0.5 s and 0.1 s end the listening
    // while input is still withheld.
    const std::pair<float, std::function<void()>> endings[] = {
        {3.5f, [this] { Press(Control::Menu); }},
        {3.5f, [this] { PutCat(30); }},
        {0.5f, [this] { PutCat(30); }},
        {0.1f,
         [] {
             // Lifts the cat off its place without moving it sideways.
             Cat().Owner().Translate({0, 1.5f, 0});
         }},
    };
    for (const auto& [seconds, end] : endings) {
        SCOPED_TRACE(seconds);
        LieDownFrom(18);
        Play(seconds);
        end();
        ExpectAllGivenBack();
    }

    UseAt(22.6f);
    PutCat(30);  // while it is still walking
    ExpectAllGivenBack();
}

TEST_F(Listening, TheStarsKeepTheirSpeed) {
    Switch();
    const auto sky = Find("/Story", "wheel")->Get<Renderer>();
    // The second visit matters: a speed changed by the first would be picked up here.
    for (int visit = 0; visit < 2; ++visit) {
        PutCat(5);
        PutCat(17);
        Play(0.3f);
        EXPECT_GT(sky->OwnMaterial()->GetFloat("_StarrySpeed"), 4.9f);
    }
}

}  // namespace
}  // namespace talvoro
