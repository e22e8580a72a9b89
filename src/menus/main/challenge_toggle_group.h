#pragma once

#include <map>

#include "framework/records/leaderboard.h"
#include "framework/save/collection_config.h"
#include "menus/main/menu_screen.h"

namespace talvoro {

// The boxes passed in the story, to be run against the clock, with the best time on either
// difficulty.
class ChallengeToggleGroup : public PlaceList {
public:
    using BestTimes = std::map<std::string, float>;  // by box name, less its underscores

    Ref<Object> challengeCanvas;
    std::vector<Ref<Toggle>> leaderboardToggles;  // the tabs "easy" and "normal"

    std::vector<SceneItemInfo> sceneInfoList;  // one for each item
    BestTimes bestTimeDictionary;
    BestTimes bestTimeDictionary_EASY;
    int leaderboardType = 0;  // the tab: 0 easy, 1 normal
    int currentIndex = 0;
    float bestTime = 0;  // of the selected box; 0 for none

    // For a leaderboard. No service fills one.
    LeaderboardCompare leaderboardCompare;
    Ref<Object> leaderBoardContent;
    Ref<Object> loading;

    static void Describe(Schema<ChallengeToggleGroup>& schema);

    void SwitchLeaderboard(bool next);
    void OnToggleValueChanged(const Toggle& toggle);

    Sequence SetLeaderBoard();
    // Puts the local best time into the player's own entry if it is better, and sorts.
    void SynchronizeBestScore(std::vector<LeaderboardElement>& entries) const;
    void LeaderboardResultEvent(const LeaderboardResultEventArgs&) {}

    void Execute(Operating op) override;
    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(challengeCanvas); }
    void OnEnable() override;
    void OnStart() override;

protected:
    std::string FigureFor(int index) override;

private:
    void OfferPassedBoxes();
};

}  // namespace talvoro
