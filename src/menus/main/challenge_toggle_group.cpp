/*
 * Fills the list of challenge boxes and sends the player into the chosen one. Enabling the screen
 * loads the boxes and two tables of best times, unlocks the boxes already passed and selects the
 * first of them. A change of tab or selection leads through ChangeStatus to FigureFor, which keeps
 * the shown time in bestTime, where SynchronizeBestScore picks it up.
 */
#include "menus/main/challenge_toggle_group.h"

#include "engine/scene/schema.h"
#include "framework/game/time_util.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"

namespace talvoro {
namespace {

constexpr int kEasyTab = 0;
constexpr int kNormalTab = 1;

// "Box_1_2" and "Box12" both become "Box12", so records and scene names meet whichever way they
// are written.
std::string KeyOf(std::string boxName) {
    std::erase(boxName, '_');
    return boxName;
}

// A box that is listed twice has the better of its times.
ChallengeToggleGroup::BestTimes LoadBestTimes(bool isHardMode) {
    ChallengeToggleGroup::BestTimes times;
    const BoxTimeInfo boxTimeInfo = StorageLoadAndSave::LoadBoxTimeRecord(isHardMode);
    for (const auto& [boxName, time] : boxTimeInfo.boxRecordList) {
        // try_emplace leaves an existing entry alone, so the minimum below decides: 42 followed by
        // 38 gives 38.
        float& best = times.try_emplace(KeyOf(boxName), time).first->second;
        best = std::min(best, time);
    }
    return times;
}

}  // namespace

void ChallengeToggleGroup::Describe(Schema<ChallengeToggleGroup>& schema) {
    schema.Extends<PlaceList>();
    schema.Field("challengeCanvas", &ChallengeToggleGroup::challengeCanvas);
    schema.Field("leaderboardToggles", &ChallengeToggleGroup::leaderboardToggles);
    schema.Field("leaderBoardContent", &ChallengeToggleGroup::leaderBoardContent);
    schema.Field("loading", &ChallengeToggleGroup::loading);
    schema.Action("SwitchLeaderboard", &ChallengeToggleGroup::SwitchLeaderboard);
}

void ChallengeToggleGroup::OnStart() {
    PlaceList::OnStart();
    for (const Ref<Toggle>& tab : leaderboardToggles) {
        tab->onChanged.Listen(*this, [this, tab] {
            // Only the tab that is now on counts; one going off must not set leaderboardType.
            if (tab->IsOn()) OnToggleValueChanged(*tab);
        });
    }
}

void ChallengeToggleGroup::OnEnable() {
    PlaceList::OnEnable();
    sceneInfoList = StorageLoadAndSave::GetBoxList(StorageLoadAndSave::LoadCollectionData());
    bestTimeDictionary = LoadBestTimes(true);
    bestTimeDictionary_EASY = LoadBestTimes(false);
    OfferPassedBoxes();
    ChangeStatus();
}

void ChallengeToggleGroup::OfferPassedBoxes() {
    for (int i = 0; i < ItemCount(); ++i) {
        list[i]->SetOn(false);
        // An item beyond the end of sceneInfoList stays locked. With no box passed, nothing is
        // turned on below.
        Offer(i, i < std::ssize(sceneInfoList) && sceneInfoList[i].boxIsPassed > 0);
    }
    const auto first = std::ranges::find_if(list, [](auto item) { return item->interactable; });
    if (first != list.end()) (*first)->SetOn(true);
}

std::string ChallengeToggleGroup::FigureFor(int index) {
    currentIndex = index;
    const BestTimes& times =
        leaderboardType == kNormalTab ? bestTimeDictionary : bestTimeDictionary_EASY;
    // The index must lie within sceneInfoList, as at() throws otherwise.
    const auto found = times.find(KeyOf(sceneInfoList.at(index).sceneName));
    bestTime = found == times.end() ? 0 : found->second;
    return TimeUtil::SecToTime(bestTime);
}

void ChallengeToggleGroup::Execute(Operating op) {
    if (op == Operating::tabLeft || op == Operating::tabRight) {
        return SwitchLeaderboard(op == Operating::tabRight);
    }
    PlaceList::Execute(op);
}

void ChallengeToggleGroup::SwitchLeaderboard(bool next) {
    const int count = static_cast<int>(leaderboardToggles.size());
    if (count == 0) return;
    // Adding count - 1 steps back without going negative: with two tabs, 0 becomes (0 + 1) % 2 =
    // 1. The result is also an index, so the easy tab must come first in leaderboardToggles.
    leaderboardType = (leaderboardType + (next ? 1 : count - 1)) % count;
    leaderboardToggles[leaderboardType]->SetOn(true);
}

void ChallengeToggleGroup::OnToggleValueChanged(const Toggle& toggle) {
    leaderboardType = toggle.Owner().name == "normal" ? kNormalTab : kEasyTab;
    ChangeStatus();
}

void ChallengeToggleGroup::SwitchConfirm(int index) {
    if (index < 0 || index >= std::ssize(sceneInfoList)) return;
    // Set before leaving: the pause menu locks its Load item by this flag, and the main menu
    // reopens the challenges by it.
    StorageLoadAndSave::isChallenge = true;
    LeaveFor(sceneInfoList[index].sceneName, 0);
}

Sequence ChallengeToggleGroup::SetLeaderBoard() {
    if (!leaderBoardContent || !loading) co_return;
    leaderBoardContent->SetActive(false);
    loading->SetActive(true);
    co_await Seconds(1);
    loading->SetActive(false);
    leaderBoardContent->SetActive(true);
}

void ChallengeToggleGroup::SynchronizeBestScore(std::vector<LeaderboardElement>& entries) const {
    for (LeaderboardElement& entry : entries) {
        // A bestTime of 0 means no record and would otherwise win every comparison. With a best of
        // 40, the player's 45 becomes 40, which is why sorting comes last.
        if (entry.myself && bestTime > 0) entry.value = std::min(entry.value, bestTime);
    }
    std::ranges::stable_sort(entries, leaderboardCompare);
}

}  // namespace talvoro
