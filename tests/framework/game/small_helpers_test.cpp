/*
 * Checks three small helpers: the spelling of times, the pool of effects and models, and the
 * delayed showing of an object. The pool tests compare counts of live objects and object identity
 * to show that things are reused and not made anew.
 */
#include "framework/game/game_object_pool.h"
#include "framework/game/time_util.h"
#include "support/stage.h"

namespace talvoro {
namespace {

TEST(TimeUtil, SpellsTimesAndCarriesItsRounding) {
    // 59.999 s rounds to 60.00 and must carry into the minute, not read 00:60.00. The short form
    // drops whole hours, so 3725.5 s, or 62 min 5.5 s, reads 02:05.50.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.5f, "00:00:00", "00:00:00"},    {125.5f, "02:05.50", "00:02:05"},
        {59.999f, "01:00.00", "00:00:59"}, {3725.5f, "02:05.50", "01:02:05"},
        {359999, "59:59.00", "99:59:59"},  {1e30f, "99:59:59", "99:59:59"},
        {-1e30f, "00:00:00", "00:00:00"},  {NAN, "00:00:00", "00:00:00"},
    };
    for (const auto& [seconds, shortForm, longForm] : cases) {
        EXPECT_EQ(TimeUtil::SecToTime(seconds), shortForm);
        EXPECT_EQ(TimeUtil::SecToTimeHour(seconds), longForm);
    }
}

using Pool = Stage;

TEST_F(Pool, EffectsRunOutAndComeBackWithoutNewObjects) {
    Load("[{GameObjectPool: {disappearEffect: {use: effects/puff, tag: Puff}}}]");
    const int objects = Object::LiveCount();
    for (int i = 0; i < 5; ++i) GameObjectPool::Instance().PlayDisappearEffect({i, 0, 0});
    Play(1.9f);
    // The fifth call finds no free puff and is dropped: the last one shown stands at x = 3.
    ASSERT_EQ(FindAllTagged("Puff").size(), 4);
    EXPECT_EQ(FindAllTagged("Puff").back()->Position().x, 3);
    Play(0.2f);
    EXPECT_TRUE(FindAllTagged("Puff").empty());
    EXPECT_EQ(Object::LiveCount(), objects);
    EXPECT_FALSE(GameObjectPool::Instance().DoubleJumpEffect({}));
}

TEST_F(Pool, ModelsGrowOnDemandAndComeBackAsTheyWere) {
    Load(
        "[{GameObjectPool: {tkListSize: 1, tikkuModel: {children: [{name: Dummy002, at: [0, "
        "1]}]}}}]");
    GameObjectPool& pool = GameObjectPool::Instance();
    const Ref<Object> first = pool.GetTKModel();
    EXPECT_NE(pool.GetTKModel(), first);
    pool.tkAutoIncreaseSize = false;
    EXPECT_FALSE(pool.GetTKModel());

    first->SetParent(Object::Create());
    first->SetPosition({7, 7, 0});
    // Moves the child from (0, 1, 0) to (3, 1, 0); recycling has to undo this as well.
    first->Child("Dummy002")->Translate({3, 0, 0});
    pool.RecycleTK(first);
    EXPECT_EQ(pool.GetTKModel(), first);
    EXPECT_EQ(first->Child("Dummy002")->LocalPosition(), Vec3(0, 1, 0));
}

using Delays = Stage;

TEST_F(Delays, HideTheirObjectOnce) {
    Load("[{name: Late, Delay: {delayTime: 0.5}}]");
    Step();
    EXPECT_NEAR(PlayUntil([] { return At("Late").IsActive(); }), 0.5f, 0.04f);
    Step(5);
    EXPECT_TRUE(At("Late").IsActive());
}

}  // namespace
}  // namespace talvoro
