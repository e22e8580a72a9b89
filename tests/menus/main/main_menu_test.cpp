/*
 * Plays the shipped menus by touch and by keys, from the title into the test chapter and back, and
 * reads the outcome from the top panel, the item signs and the saves. Saves are mostly written
 * before the menu opens, as they decide which items are open and which is selected first. Key
 * sequences count from the selected item, so a step that goes astray upsets those after it.
 */
#include "cat/controller/player_control.h"
#include "engine/device/device.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/records/game_time_recorder.h"
#include "menus/main/challenge_toggle_group.h"
#include "menus/main/menu_stage.h"

namespace talvoro {
namespace {

using enum Control;

class MainMenu : public MenuStage {
protected:
    static GameManager& Hub() { return GameManager::Instance(); }
    static std::string Figure(const std::string& screen) {
        return At<UiText>(screen + "/number").text;
    }
    void AwaitCat() {
        PlayUntil([] { return Hub().input->inputAvailable; });
    }
    void EnterChapter() {
        Reach("Level1");
        AwaitCat();
    }
    // Saves boxes 1 to count for chapter 1, marking those listed in passed. Box 1 plays
    // Level1_Box1 and every other number shares Level1_Box2, so 17 boxes need only two scenes.
    void SaveBoxes(int count, std::vector<int> passed) {
        CollectionConfig record;
        for (int box = 1; box <= count; ++box) {
            const int isPassed = static_cast<int>(std::ranges::count(passed, box));
            record.sceneCollectionData.push_back(
                {1, box, isPassed, box == 1 ? "Level1_Box1" : "Level1_Box2"});
        }
        StorageLoadAndSave::SaveCollectionData(record);
    }
};

TEST_F(MainMenu, TheKeyThatPassesTheTitleChoosesNothing) {
    LoadSceneNow("MainMenu");
    Step(2);
    Device::FeedFocus(false);
    Step();
    Press(Jump);
    EXPECT_FALSE(At("Menu").IsActive()) << "the focus panel was up";
    Keys({Confirm});
    EXPECT_EQ(TopPanel(), "");

    // Counted from the first Confirm, these two and the tap on Quit fall within about 0.95
    // seconds, less than the 1.1 that PassTitle allows for the title to go. None of them may
    // choose an item.
    Keys({Confirm, Confirm});
    Choose({"Menu/Sheet/items/Quit"});
    EXPECT_EQ(TopPanel(), "MainToggleGroup");
    EXPECT_FALSE(Device::IsQuitRequested());
    Play(0.5f);
    EXPECT_EQ(Items(), "-*oooo");
    Keys({Menu, Up, Confirm});
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(MainMenu, EveryScreenOpensAndClosesByTouchAndByKeys) {
    struct Screen {
        const char* item;
        const char* screen;
        const char* panel;
    };
    const std::vector<std::vector<Screen>> branches = {
        {{"Menu/Sheet/items/NewGame", "Overwrite", "DialogToggleGroup"}},
        {{"Menu/Sheet/items/Other", "OtherMenu", "OtherToggleGroup"},
         {"OtherMenu/items/Coats", "Skins", "SkinToggleGroup"},
         {"OtherMenu/items/Gallery", "Comics", "ComicToggleGroup"},
         {"OtherMenu/items/Boxes", "Challenges", "ChallengeToggleGroup"}},
        {{"Menu/Sheet/items/Load", "LoadMenu", "LoadToggleGroup"}},
        {{"Menu/Sheet/items/Settings", "SettingsMenu", "SettingToggleGroup"},
         {"SettingsMenu/items/Volume", "VolumeMenu", "VolumeToggleGroup"},
         {"SettingsMenu/items/Language", "LanguageMenu", "LanguageToggleGroup"},
         {"SettingsMenu/items/Vibration", "VibrationMenu", "VibrationToggleGroup"}},
    };
    // Without a save, New Game would go straight to the difficulties and the overwrite question
    // would not open.
    SaveReached({{"Level1", 0}});
    OpenMenu();
    for (const bool touch : {false, true}) {
        const auto open = [&](const Screen& screen) {
            // Goes down until the item is selected, six presses at most, so an item out of reach
            // ends in a failed panel check and not in an endless loop.
            for (int i = 0; !touch && i < 6 && !At<CustomToggle>(screen.item).IsOn(); ++i) {
                Keys({Down});
            }
            touch ? Choose({screen.item}) : Keys({Confirm});
            EXPECT_EQ(TopPanel(), screen.panel);
        };
        const auto close = [&](const Screen& screen) {
            const std::string back = At(screen.screen).Descendant("Back")->Path();
            touch ? Choose({back.c_str()}) : Keys({Menu});
            EXPECT_FALSE(At(screen.screen).IsActive()) << screen.screen;
        };
        for (const auto& branch : branches) {
            open(branch.front());
            for (const Screen& screen : std::span(branch).subspan(1)) {
                open(screen);
                close(screen);
            }
            close(branch.front());
            ASSERT_EQ(TopPanel(), "MainToggleGroup");
        }
    }
}

TEST_F(MainMenu, BackingOutOfANewGameLeavesTheSaveAsItWas) {
    SaveReached({{"Level1", 1}});
    DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{kNormalDifficulty});
    OpenMenu();
    // A save makes Continue the first selection: Down goes to New Game, the first Confirm opens
    // the question and the second answers No.
    Keys({Down, Confirm, Confirm});
    EXPECT_EQ(TopPanel(), "MainToggleGroup") << "No is chosen at first";
    Keys({Confirm, Right, Confirm});
    EXPECT_EQ(TopPanel(), "GameDifficultToggleGroup");
    Keys({Back});
    EXPECT_EQ(StorageLoadAndSave::LoadDifficulty(0), kNormalDifficulty);
    EXPECT_EQ(StorageLoadAndSave::LoadCheckPointData().currentSaveID, 1);

    // The last Confirm takes the difficulty that is selected at first, the easy one. That choice
    // is what replaces the save, so point 1 gives way to point 0 here and not earlier.
    Keys({Confirm, Right, Confirm, Confirm});
    EnterChapter();
    EXPECT_EQ(Hub().difficulty, kEasyDifficulty);
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 0);
}

TEST_F(MainMenu, NewGameThenPauseThenContinueAtTheLoadPoint) {
    OpenMenu();
    Choose({"Menu/Sheet/items/NewGame", "Difficulty/items/Normal"});
    EnterChapter();
    EXPECT_EQ(Hub().difficulty, kNormalDifficulty);
    Input::Feed(Right, true);
    PlayUntil([] { return Hub().Player->Position().x > 25; });
    Input::Feed(Right, false);

    Keys({Menu});
    EXPECT_EQ(Clock::Scale(), 0);
    // Keys count on the order of the pause list: the second item goes back to the checkpoint, the
    // third restarts, the fourth loads and the fifth leaves for the main menu.
    Keys({Down, Confirm});
    AwaitCat();
    EXPECT_NEAR(Hub().Player->Position().x, 20, 0.1f);

    Choose({"TouchControls/Controls/Pause", "PauseMenu/items/MainMenu"});
    Reach("MainMenu");
    EXPECT_FALSE(GameTimeRecorder::Instance().IsCountingTime);
    PassTitle();
    Keys({Confirm});
    EnterChapter();
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 1);

    Keys({Menu, Down, Down, Confirm});  // restart
    // Level1 is still the active scene here, so waiting for it alone would end at once; Loading
    // has to be seen first.
    Reach("Loading");
    EnterChapter();
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 0);

    Keys({Menu, Up, Up, Confirm, Right, Confirm});  // load, out of the pause
    Reach("Loading");
    EnterChapter();
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 1);
}

TEST_F(MainMenu, APauseInACutsceneHoldsTheMusicAndOffersNoCheckpoint) {
    LoadSceneNow("Level1");
    AwaitCat();
    Hub().ShowTimeStart(false);
    Keys({Menu});
    EXPECT_EQ(Items(), "*-ooo");
    EXPECT_TRUE(AudioManager::Instance().pause);
    Keys({Back});
    EXPECT_FALSE(AudioManager::Instance().pause);
    EXPECT_EQ(Clock::Scale(), 1);

    Hub().ShowTimeEnd(false);
    Keys({Menu});
    EXPECT_EQ(Items(), "*oooo");
}

TEST_F(MainMenu, TheLoadScreenOffersAllUpToTheFurthestPointAndCountsEachStretch) {
    using enum eSettleAccountsType;
    // Elements 101 and 102 belong to the first entry's stretch, with one collected, hence 1 / 2;
    // 103 alone belongs to the second's, hence 1 / 1.
    StorageLoadAndSave::SaveCollectionData(
        {.sceneCollectionData = {{1, 0, 0, "Level1", {{"101", 1}, {"102", 0}, {"103", 1}}}},
         .settleAccountsData = {
             {LoadPoint, 1, 100, 1}, {LoadPoint, 2, 102, 1}, {LoadPoint, 3, 103, 1}}});
    OpenMenu();
    Choose({"Menu/Sheet/items/Load", "LoadMenu/Confirm"});
    EXPECT_EQ(Items(), "------------");
    EXPECT_TRUE(At("LoadMenu/view/empty").IsActive());

    // Saved while the load screen is open, so the screen is left and entered again to show the new
    // points.
    SaveReached({{"Level1", 0}, {"Level2", 0}});
    Choose({"LoadMenu/Back", "Menu/Sheet/items/Load"});
    EXPECT_EQ(Items(), "*o-o--------");
    EXPECT_FALSE(At("LoadMenu/view/empty").IsActive());
    EXPECT_EQ(Figure("LoadMenu"), "1 / 2");
    Choose({"LoadMenu/items/Place2"});
    EXPECT_EQ(Figure("LoadMenu"), "1 / 1");
    EXPECT_EQ(ActiveScene().Name(), "MainMenu") << "touching an entry only selects it";

    Choose({"LoadMenu/Confirm"});
    EXPECT_EQ(StorageLoadAndSave::LoadCheckPointData().currentSaveSceneName, "Level1");
    EnterChapter();
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 1);
}

TEST_F(MainMenu, ChallengesShowTheBestTimeOfEachTabWhateverTheRecordsHold) {
    // Box 17 is passed but lies beyond the places of the screen, so just two items open.
    SaveBoxes(17, {1, 2, 17});
    StorageLoadAndSave::SaveBoxTimeRecordData({{{"Level1_Box1", 70}, {"Level1_Box1", 65.5f}}},
                                              true);
    StorageLoadAndSave::SaveBoxTimeRecordData({{{"Level1_Box2", 12}}}, false);
    OpenMenu();
    Choose({"Menu/Sheet/items/Other", "OtherMenu/items/Boxes"});
    EXPECT_EQ(Items(), "*o-------------");
    EXPECT_EQ(Figure("Challenges"), "00:00:00");
    Keys({Switch});
    EXPECT_EQ(Figure("Challenges"), "01:05.50");

    std::vector<LeaderboardElement> board{{"a", 68}, {"b", 90, true}, {"c", 60}};
    // The entry marked true takes the best time of the selected box, 65.5 in place of 90, before
    // the board is sorted: c 60, b 65.5, a 68.
    At<ChallengeToggleGroup>("Challenges/items").SynchronizeBestScore(board);
    EXPECT_EQ(board[0].gamerTag + board[1].gamerTag + board[2].gamerTag, "cba");

    Keys({Left});
    Choose({"Challenges/tabs/easy"});
    EXPECT_EQ(Figure("Challenges"), "00:12.00");
}

TEST_F(MainMenu, AChallengeRunCannotLoadAndQuittingItEndsIt) {
    SaveBoxes(1, {1});
    OpenMenu();
    // With no checkpoint saved, New Game is selected: Down and Confirm open Other, Up wraps round
    // to Boxes, and the last two Confirms open the screen and start box 1.
    Keys({Down, Confirm, Up, Confirm, Confirm});
    Reach("Level1_Box1");
    AwaitCat();
    Keys({Menu});
    EXPECT_EQ(Items(), "*oo-o");
    Keys({Up, Confirm});
    Reach("MainMenu");
    Step(2);
    EXPECT_EQ(TopPanel(), "");
}

TEST_F(MainMenu, TheNetworkNoticeCanBeLeftWhileOffline) {
    Device::OverrideNetwork(false);
    LoadSceneNow("MainMenu");
    Step(2);
    At("NetworkNotice").SetActive(true);
    // With the network off, Confirm leaves the notice up, and Back is the way past it.
    Keys({Confirm});
    EXPECT_TRUE(At("NetworkNotice/notice").IsActive());
    Choose({"NetworkNotice/Back"});
    PassTitle();
    EXPECT_EQ(TopPanel(), "MainToggleGroup");
}

}  // namespace
}  // namespace talvoro
