#pragma once

#include "framework/game/persistent_singleton.h"
#include "framework/records/settle_accounts_result.h"

namespace talvoro {

// Works out when an achievement is earned. No service stands behind it, so none is ever awarded.
class AchievementManager : public PersistentSingleton<AchievementManager> {
public:
    int targetDeath = 5;

    static void Describe(Schema<AchievementManager>& schema);

    // Each says whether its condition is met.
    bool CheckLevelAchievement() const;
    bool CheckPassTimeAchievement(float time);
    bool CheckDeadTimesAchievement(int deathCount);

    // Counts the chapter that the active scene belongs to.
    void CheckCollectionAchievement();

    // Where a service would be told.
    void UnlockDoubleJumpAchievement() {}
    void UpdateLevel1ElemenetsAchi(const SettleAccountsResult& /*result*/) {}
    void UpdateLevel2ElemenetsAchi(const SettleAccountsResult& /*result*/) {}
    void UpdateLevel3ElemenetsAchi(const SettleAccountsResult& /*result*/) {}

private:
    Sequence UpdateChapter(int chapter);
    bool AwardIf(bool earned);
};

}  // namespace talvoro
