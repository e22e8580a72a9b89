/*
 * Runs the box timer and the play time recorder through simulated seconds and checks what they
 * show and store. A box run goes through EnterBox(), which loads the scene and ends the fade, then
 * Play(), then BoxEnd(), after which Best() reads the stored record. The recorder is a singleton
 * that counts on while scenes are replaced, so its test compares its live time with its stored
 * time.
 */
#include "engine/ui/ui_text.h"
#include "framework/game/game_manager.h"
#include "framework/records/game_time_recorder.h"
#include "framework/records/time_record.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

class Timers : public Stage {
protected:
    TimeRecord& EnterBox() {
        Load(
            R"([{name: Timer, TimeRecord: {timeUI: Clock}}, {name: Clock, active: false, UiText: {}}])",
            "Level2_Box3");
        // This second passes before the fade ends and must not be timed: RunBox(4) has to store 4,
        // not 5.
        Play(1);
        GameManager::Instance().EndFadeOut();
        return At<TimeRecord>("Timer");
    }

    void RunBox(float seconds) {
        EnterBox();
        Play(seconds);
        GameManager::Instance().BoxEnd();
    }

    static float Best(bool isHardMode) {
        const auto records = Storage::LoadBoxTimeRecord(isHardMode).boxRecordList;
        // -1 stands for anything but exactly one record of this box, so a second entry for the
        // same box fails the comparison too.
        return records.size() == 1 && records[0].boxName == "Level2_Box3" ? records[0].time : -1;
    }
};

TEST_F(Timers, ABoxKeepsTheBestTimeOfEachDifficulty) {
    RunBox(4);
    EXPECT_NEAR(Best(true), 4, 0.02);
    RunBox(5);
    EXPECT_NEAR(Best(true), 4, 0.02);
    RunBox(3);
    EXPECT_NEAR(Best(true), 3, 0.02);
    EXPECT_NEAR(At<TimeRecord>("Timer").bestTime, 4, 0.02)
        << "the results compare with the old best";
    EXPECT_FALSE(At("Clock").IsActive());

    // With no difficulty stored, the runs above counted as hard. This run must go to the easy list
    // and leave the hard best at 3.
    DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{kEasyDifficulty});
    RunBox(2);
    EXPECT_NEAR(Best(false), 2, 0.02);
    EXPECT_NEAR(Best(true), 3, 0.02);
}

TEST_F(Timers, ADeathRewindsAChallengeToTheLastCheckpoint) {
    Storage::isChallenge = true;
    TimeRecord& timer = EnterBox();
    Play(2);
    GameManager::Instance().SendSaveMessage();
    Play(3);
    timer.PlayerDead();
    Play(1);
    // The clock stood at 2 + 3 = 5 on death and holds there during the second that follows.
    EXPECT_NEAR(timer.time, 5, 0.02);

    GameManager::Instance().EndFadeOut();
    Play(0.5f);
    EXPECT_TRUE(At("Clock").IsActive());
    // The end of the fade puts the time back to the 2 seconds of the save message, and 0.5 more
    // are played.
    EXPECT_EQ(At<UiText>("Clock").text, "00:02.50");
}

TEST_F(Timers, PlayTimeGoesOnAcrossScenesHoldsInAPauseAndIsStoredRegularly) {
    // From 131072 up to 262144 neighbouring floats are 1/64 apart, so frames added straight to
    // such a total would be rounded one by one.
    constexpr float kLongSave = 140000;  // where a float's steps are as long as a frame
    Storage::SaveGameTimeData({kLongSave});
    Load("[]");
    GameTimeRecorder& recorder = GameTimeRecorder::Instance();
    recorder.StartCountingTime();
    recorder.IsCountingTime = true;
    Play(10);
    Load("[]");
    Play(10);
    Clock::SetScale(0);
    Play(20);
    EXPECT_NEAR(recorder.TimeSpend - kLongSave, 20, 0.1);
    // 20 seconds have been counted, but the last regular store was made at 16. Stopping doesn't
    // store the rest; quitting does.
    EXPECT_NEAR(recorder.ReadSpendTime() - kLongSave, 16, 0.1);

    Clock::SetScale(1);
    recorder.StopCountingTime();
    Play(20);
    EXPECT_NEAR(recorder.ReadSpendTime() - kLongSave, 16, 0.1);
    game->Quit();
    EXPECT_NEAR(recorder.ReadSpendTime() - kLongSave, 20, 0.1);
}

}  // namespace
}  // namespace talvoro
