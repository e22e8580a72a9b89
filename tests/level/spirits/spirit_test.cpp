/*
 * Sends a spirit along its two paths and follows the model that it borrows from a pool. ShowStart
 * begins the first path and ShowStartByTrigger the second, even when the first is under way. The
 * pool holds one model, so a model that was not given back could not be had again.
 */
#include "engine/motion/animator.h"
#include "level/spirits/spirit_normal.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class SpiritTest : public Stage {
protected:
    SpiritTest() {
        Load(R"(
            - {name: Pool, GameObjectPool: {tikkuModel: spirits/model, tkListSize: 1}}
            - {name: left, at: [-4, 0]}
            - {name: right, at: [4, 0]}
            - use: spirits/pooled
              SpiritNormal:
                movePath:
                  - {targetPoint: right, moveTime: 1, afterMoveAction: Jump, moveFinishTime: 1}
                movePathByTrigger:
                  - {targetPoint: left, moveTime: 1}
                  - {beforeMoveAction: Finish})");
        Step();
    }
};

TEST_F(SpiritTest, RunsItsFirstPathOnce) {
    SpiritNormal& spirit = At<SpiritNormal>("spirit");
    spirit.ShowStart();
    Play(0.5f);
    // Halfway through a one-second move from 0 to 4.
    EXPECT_NEAR(spirit.Position().x, 2, 0.1f);
    Play(1);
    EXPECT_EQ(spirit.Position().x, 4);
    EXPECT_TRUE(spirit.spiritModel->Get<Animator>()->GetBool("Jump"));
    PlayUntil([&] { return !spirit.isShowing; }, 1);

    spirit.SetPosition({});
    // The first path has been used up, so this start must leave the spirit where it was put.
    spirit.ShowStart();
    Play(1);
    EXPECT_EQ(spirit.Position().x, 0);
}

TEST_F(SpiritTest, TheSecondPathTakesOverAndItsEndGivesTheModelBack) {
    SpiritNormal& spirit = At<SpiritNormal>("spirit");
    const Ref<Object> model = spirit.spiritModel;
    spirit.ShowStart();
    Play(0.5f);
    spirit.ShowStartByTrigger();
    PlayUntil([&] { return !spirit.Owner().IsActive(); }, 1.5f);
    // The last step of the second path has no target, so the spirit ends at the left point, is
    // switched off and hands its model back.
    EXPECT_EQ(spirit.Position().x, -4);
    EXPECT_EQ(model->Parent()->name, "poolParent");

    spirit.Owner().SetActive(true);
    EXPECT_EQ(spirit.spiritModel, model);
    // Destroyed while it holds the model, which must outlive it.
    spirit.Owner().DestroyNow();
    EXPECT_TRUE(model) << "a rebuilt section must not take the pool's models with it";
}

}  // namespace
}  // namespace talvoro
