/*
 * Checks that level sections load and unload around a moving walker, that the opening fade waits
 * for them, and that managed behaviours tick only near their target. The section files are written
 * into the save folder, which is then added as a content root, so the real loading path is used.
 * Sections are found by their tag, and live object counts show whether the old ones were let go.
 */
#include <gmock/gmock.h>

#include "engine/device/files.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/managed_behaviour.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using ::testing::ElementsAre;

class Streaming : public Stage {
protected:
    // Sections 0 to 9, of which `missing` has no file, and a fade that starts black.
    void Open(float x, int missing = -1) {
        for (int number = 0; number < 10; ++number) {
            if (number == missing) continue;
            const std::string n = std::to_string(number);
            Files::WriteWhole(saveFolder + "/streaming/Loading/Test_section" + n,
                              "{name: '" + n + "', tag: Section, children: [{repeat: 12}]}");
        }
        content::AddRoot(saveFolder, "test");
        Load(R"(
- {name: Walker, DynamicLoading: {config: {lengthX: 10}, follow: ., rightEdge: 9}}
- name: Fade
  Sprite: {size: [1, 1]}
  BlackFadeInOut: {defaultBlack: true, blackTime: 0, beginningBGM: false}
)");
        At("Walker").SetPosition({x, 0, 0});
    }

    // Moves the walker and gives loading 3 s to finish. The names are sorted, so the result
    // doesn't depend on the order of arrival.
    std::string LoadedAt(float x) {
        At("Walker").SetPosition({x, 0, 0});
        Play(3);
        std::string numbers;
        for (const Ref<Object>& section : FindAllTagged("Section")) numbers += section->name;
        std::ranges::sort(numbers);
        return numbers;
    }

    float PlayUntilTheFadeLifts() {
        Step();
        return PlayUntil([] { return At<Sprite>("Fade").color.a < 1; });
    }
};

TEST_F(Streaming, KeepsTheSectionsAroundTheWalkerAndOneMoreBehind) {
    Open(-5);
    PlayUntilTheFadeLifts();
    EXPECT_EQ(FindAllTagged("Section").size(), 2);
    EXPECT_EQ(LoadedAt(-5), "01");
    const int objects = Object::LiveCount();
    // 2, 3 and 4 surround the walker and 1 is kept from before. A walker that starts at 35 never
    // had 1, so the test below finds only 2 and 3 when 4 is missing.
    EXPECT_EQ(LoadedAt(35), "1234");
    EXPECT_EQ(LoadedAt(99), "89");
    EXPECT_EQ(LoadedAt(0), "01");
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(Streaming, TheFadeGivesUpOnAMissingSection) {
    Open(35, 4);
    EXPECT_NEAR(PlayUntilTheFadeLifts(), 10, 0.1f);
    EXPECT_TRUE(Logged("DynamicLoading is timeout."));
    EXPECT_EQ(LoadedAt(35), "23");
}

class Near : public ManagedBehaviour {
public:
    static inline std::vector<float> ticked;
    std::function<void()> onTick;

    void AutoUpdate() override {
        ticked.push_back(Position().x);
        if (onTick) onTick();
    }
};

using NearCatTicks = Stage;

TEST_F(NearCatTicks, ReachTwoBucketsEitherWayAndSurviveChanges) {
    Load("[{name: Cat, at: [45, 0], AutoUpdateManage: {target: .}}]");
    const auto place = [](float x) {
        const Ref<Object> object = Object::Create();
        object->SetPosition({x, 0, 0});
        return object->Add<Near>();
    };
    for (const float x : {19.9f, 20.f, 69.f, 70.f}) place(x);
    const Ref<Near> killer = place(40);
    const Ref<Near> victim = place(41);
    place(42)->OnStart();
    killer->onTick = [=] {
        victim->Owner().DestroyNow();
        // Twenty additions during the tick are enough to make a vector reallocate under the loop.
        for (int i = 0; i < 20; ++i) place(43)->OnStart();
    };
    Step();
    // The target at 45 is in the bucket from 40 to 50, so two either way reach from 20 up to but
    // not including 70. 42 was started by hand before the step and comes ahead of 40, which
    // destroys 41 before its turn. The late ones at 43 don't tick in this frame.
    EXPECT_THAT(Near::ticked, ElementsAre(20, 42, 40, 69));
}

}  // namespace
}  // namespace talvoro
