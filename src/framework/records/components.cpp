/*
 * Registers the component types of the records folder; a new one has to be added to the list here.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/records/achievement_manager.h"
#include "framework/records/game_time_recorder.h"
#include "framework/records/leaderboard.h"
#include "framework/records/time_record.h"

namespace talvoro {

void RegisterFrameworkRecords() {
    Register<AchievementManager, GameTimeRecorder, LeaderBoardData, TimeRecord>();
}

}  // namespace talvoro
