/*
 * Fills one leaderboard row with texts its caller has already formatted, and colours the whole row
 * by whether it is the player's own.
 */
#include "framework/records/leaderboard.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"

namespace talvoro {

void LeaderBoardData::Describe(Schema<LeaderBoardData>& schema) {
    // UpdateData uses these three without a null check, so they are required; the colours may be
    // left out.
    schema.Field("rank", &LeaderBoardData::rank).Required();
    schema.Field("gamerTag", &LeaderBoardData::gamerTag).Required();
    schema.Field("value", &LeaderBoardData::value).Required();
    schema.Field("mySelfColor", &LeaderBoardData::mySelfColor);
    schema.Field("normal", &LeaderBoardData::normal);
}

void LeaderBoardData::UpdateData(bool myself, std::string rankText, std::string gamerTagText,
                                 std::string valueText) {
    rank->color = gamerTag->color = value->color = myself ? mySelfColor : normal;
    rank->text = std::move(rankText);
    gamerTag->text = std::move(gamerTagText);
    value->text = std::move(valueText);
}

}  // namespace talvoro
