/*
 * Plays the cat's animation graph without its controller: the tests set the parameters themselves,
 * let time pass and read the state reached or where the limbs are.
 */
#include "engine/motion/animator.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class CatFigure : public Stage {
protected:
    CatFigure() { Load("[{name: Cat, Animator: {graph: cat}, children: [{use: cat/model}]}]"); }
    static Animator& Cat() { return At<Animator>("Cat"); }
};

TEST_F(CatFigure, FollowsTheControllerThroughARun) {
    struct Moment {
        std::vector<std::pair<const char*, float>> changes;
        const char* state;
    };
    const Moment moments[]{
        {{{"Ground", 1}}, "idle"},
        {{{"InputH", 0.5f}}, "walk"},
        {{{"InputH", 1}}, "run"},
        {{{"Ground", 0}, {"Raising", 1}}, "JumpStart_tree"},
        {{{"Raising", 0}, {"Falling", 1}}, "fall"},
        {{{"Floating", 1}, {"FloatingInput", 1}}, "swim"},
        {{{"Floating", 0}}, "fall"},
        {{{"Falling", 0}, {"Ground", 1}}, "run"},
        {{{"OnIceGround", 1}}, "slide"},
        {{{"AgainstWall", 1}}, "push"},
        {{{"AgainstWall", 0}, {"OnIceGround", 0}, {"InputH", 0}, {"cliff", 1}}, "peer"},
        {{{"cliff", 0}, {"IdleActionIndex", 1}}, "stretch"},
        {{{"IdleActionIndex", 0}, {"InputH", 1}}, "run"},
    };
    // Changes pile up: a parameter keeps its value until a later moment sets it again, so the
    // order of the table matters. Running after the fall, for instance, relies on InputH still
    // being 1.
    for (const Moment& moment : moments) {
        for (const auto& [name, value] : moment.changes) Cat().SetFloat(name, value);
        Play(0.5f);
        ASSERT_EQ(Cat().State(), moment.state);
        // After half a second in one state its share has grown; a share near zero means that the
        // state was entered again just now.
        ASSERT_GT(Cat().StateShare(), 0.05f) << "two states are passing the cat to and fro";
    }
}

TEST_F(CatFigure, APoseAskedForByAScriptNeverHoldsOnceThePlayerRuns) {
    Cat().SetBool("Ground", true);
    for (const char* trigger :
         {"Sit", "LookUp", "StandUp", "getUp", "lookBack", "lookBackToRock"}) {
        // Standing still first lets the pose begin; otherwise the run would hide whether the
        // trigger did anything.
        Cat().SetFloat("InputH", 0);
        Cat().SetTrigger(trigger);
        Play(0.3f);
        EXPECT_NE(Cat().State(), "idle") << trigger;
        Cat().SetFloat("InputH", 1);
        Play(0.5f);
        EXPECT_EQ(Cat().State(), "run") << trigger;
    }
}

TEST_F(CatFigure, KeepsItsPawsOnTheGroundWhileItCrouches) {
    Cat().Play("land");
    Play(0.06f);
    // Makes sure that the body really is low, since paws that stay on the ground prove nothing
    // while the legs are straight.
    ASSERT_LT(At("torso").LocalPosition().y, -0.1f);
    for (const char* shin : {"frontLeg/shin", "hindLeg/shin"}) {
        EXPECT_NEAR(At(shin).ToWorld({0, -0.23f, 0}).y, -0.3f, 0.002f);
    }
}

}  // namespace
}  // namespace talvoro
