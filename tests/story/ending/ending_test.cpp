/*
 * Drives the last part of the game, first through the final cut scene in small levels described as
 * text, then through the real Ending scene. The level tests wait until the cat has input, put it
 * on a zone and measure in played seconds what the show does next. The parameterized test writes
 * its saves and sets the clock before it loads the scene, then compares the film, subtitles and
 * totals with the expected row. Both paths end in a timed change of scene.
 */
#include "cat/camera/camera_controller.h"
#include "engine/device/input.h"
#include "engine/ui/area.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/data_store.h"
#include "framework/ui/ui_control.h"
#include "story/ending/credits.h"
#include "story/ending/cut_scene_final.h"
#include "story/media/video_subtitles.h"
#include "support/level.h"

namespace talvoro {
namespace {

bool IsIn(std::string_view scene) {
    return ActiveScene().Name() == scene;
}

using FinalShow = Level;

TEST_F(FinalShow, RunsOnceKeepsItsTimeThroughAPauseAndNeedsNoCurtain) {
    Open(
        "{use: level/checkpoint}, {use: cat/zone, name: Final, at: [10, 0], "
        "CutScene_Final: {playerShowPoint: ., cameraShowPoint: View}}, "
        "{name: View, at: [50, 8, -45]}");
    PlayUntil(HasInput);
    PutCat(10);
    // The record can be read back as soon as the cat is on the zone, before the show's own time
    // has been played.
    EXPECT_TRUE(DataStore::ReadOrNew<GameCompleted>(SaveKey::GameCompleted).isCompleted);

    Play(5);
    EXPECT_FALSE(HasInput());
    // The show gets 5 s before the pause and 5.2 s after it. The 4 s in between must not count,
    // and putting the cat on the zone again must not start the show over.
    Hub().Pause();
    Play(4);
    Hub().Resume();
    PutCat(10);
    Play(5.2f);
    EXPECT_NEAR(Hub()._cameraController->Position().x, 50, 0.01);
    const float x = Cat().Position().x;
    Play(1);
    EXPECT_NEAR(Cat().Position().x - x, 5.1 / 2, 0.2);
    EXPECT_NEAR(PlayUntil([] { return IsIn("Ending"); }), 9, 0.2);
}

TEST_F(FinalShow, ItsPauseMenuAnswersTheKeys) {
    Open(
        "{use: level/checkpoint}, {use: cat/zone, at: [10, 0], "
        "CutScene_Final: {playerShowPoint: ., cameraShowPoint: .}}");
    PlayUntil(HasInput);
    PutCat(10);
    Hub().Get<UIControl>()->OpenUI();
    ASSERT_TRUE(Hub().Paused);
    // Confirm is pressed and then released, with 0.4 s played after each. Time has to reach the
    // menu even though the level is paused.
    for (const bool down : {true, false}) {
        Input::Feed(Control::Confirm, down);
        Play(0.4f);
    }
    EXPECT_FALSE(Hub().Paused);
}

TEST_F(FinalShow, SetsTheCamerasTiltOutright) {
    Open(
        "{use: level/checkpoint}, "
        "{name: Final, CutScene_Final: {playerShowPoint: ., cameraShowPoint: .}}");
    PlayUntil(HasInput);
    Object& camera = Hub()._cameraController->Owner();
    // All three angles start away from their targets, so adding would show: x must become 6 and
    // not 8, and the 10 and 5 must both be replaced by 0.
    camera.SetAngles({2, 10, 5});
    At<CutScene_Final>("Final").ChangingCameraRotation(6);
    EXPECT_NEAR(camera.Angles().x, 6, 0.01);
    EXPECT_NEAR(camera.Angles().y, 0, 0.01);
    EXPECT_NEAR(camera.Angles().z, 0, 0.01);
}

using CreditLine = Stage;

TEST_F(CreditLine, FadesInFromNothingWhenAsked) {
    Load("[{name: Line, AlphaGroup: {}, TextFade: {}}]");
    Step();
    auto& line = At<TextFade>("Line");
    line.SetEnabled(false);  // or its height would set the alpha
    float& alpha = At<AlphaGroup>("Line").alpha;
    // Starting from full alpha proves that the call itself drops it to 0, since no frame is played
    // before the check.
    alpha = 1;
    line.ShowSettlementUI(2);
    EXPECT_EQ(alpha, 0);
    // The comparison is exact, so the fade has to land on 1 and not merely come close.
    EXPECT_NEAR(PlayUntil([&] { return alpha == 1; }), 2, 0.05);
}

struct Journey {
    int embers;  // of 125
    const char* film;
    const char* subtitles;
    const char* spirits;
};

// The suite names its cases by what is printed here, so each film must be unique and made of
// characters that are valid in a test name.
void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.film;
}

class Ending : public Stage, public ::testing::WithParamInterface<Journey> {
protected:
    // Marks the first `embers` of 125 items as eaten and saves them. The count is carried by the
    // isEat flags alone; no collected total is filled in. `embers` may be at most 125, as the loop
    // indexes the resized list directly.
    static void SaveWith(int embers) {
        CollectionConfig record;
        record.allCollectedElementNum = 125;
        auto& items = record.sceneCollectionData.emplace_back().collectionData;
        items.resize(125);
        for (int i = 0; i < embers; ++i) items[i].isEat = 1;
        StorageLoadAndSave::SaveCollectionData(record);
    }
    static const std::string& Total(const std::string& row) {
        return At<UiText>("Totals/rows/" + row + "/value").text;
    }
};

TEST_P(Ending, FollowsTheEmbersAndLeadsThroughTheCreditsToTheMenu) {
    SaveWith(GetParam().embers);
    StorageLoadAndSave::SaveDeathCountData({7});
    GameTimeRecorder& clock = GameTimeRecorder::Instance();
    // 3725.9 s is 1 h, 2 min and 5.9 s, shown as 01:02:05, so the fraction is dropped and not
    // rounded up.
    clock.TimeSpend = 3725.9f;
    // Counting is held off while the scene loads and takes its first step, so that the second
    // counted later can be measured from a known start.
    clock.IsCountingTime = false;
    LoadSceneNow("Ending");
    Step();
    clock.IsCountingTime = true;
    Play(2);

    EXPECT_TRUE(At(GetParam().film).IsActive());
    // Exactly one of the two films may be active.
    EXPECT_NE(At("Normal").IsActive(), At("Perfect").IsActive());
    EXPECT_EQ(At<VideoSubtitles>("Subtitles").fileName, GetParam().subtitles);
    EXPECT_NE(At<UiText>("Subtitles/words").text, "");
    EXPECT_EQ(Total("time"), "01:02:05");
    EXPECT_EQ(Total("embers"), std::to_string(GetParam().embers));
    EXPECT_EQ(Total("spirits"), GetParam().spirits);
    EXPECT_EQ(Total("deaths"), "7");
    EXPECT_FALSE(clock.IsCountingTime);
    // Of the 2 s played, one is counted: 3725.9 + 1 = 3726.9. The total above still reads 05 and
    // not 06, so it was taken near the start of that second.
    EXPECT_NEAR(clock.ReadSpendTime(), 3726.9, 0.05);

    PlayUntil([] { return At("Credits").IsActive(); }, 40);
    Play(31);
    EXPECT_NEAR(At<Slider>("Credits/bar").Value(), 1.0 / 7, 0.002);
    EXPECT_NEAR(PlayUntil([] { return IsIn("MainMenu"); }), 7, 0.1);
}

// 99 of 125 is 79.2% and 100 is exactly 80%, so the pair sits on both sides of the limit, and
// reaching it is enough for the Perfect film.
INSTANTIATE_TEST_SUITE_P(OnEachSideOfFourFifths, Ending,
                         ::testing::Values(Journey{99, "Normal", "Ending_1_", "24"},
                                           Journey{100, "Perfect", "Ending_2_", "25"}),
                         ::testing::PrintToStringParamName());

}  // namespace

}  // namespace talvoro
