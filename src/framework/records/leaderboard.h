#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// What a leaderboard is made of. No service fills one.
namespace talvoro {

class UiText;

struct LeaderboardElement {
    std::string gamerTag;
    float value = 0;
    bool myself = false;
    std::string leaderboardKey;
};

// The lowest value first.
struct LeaderboardCompare {
    bool operator()(const LeaderboardElement& a, const LeaderboardElement& b) const {
        return a.value < b.value;
    }
};

struct LeaderboardResultEventArgs {
    std::vector<LeaderboardElement> dataList;
};

// One row on the screen.
class LeaderBoardData : public Component {
public:
    Ref<UiText> rank;
    Ref<UiText> gamerTag;
    Ref<UiText> value;
    Color mySelfColor;
    Color normal;

    static void Describe(Schema<LeaderBoardData>& schema);

    void UpdateData(bool myself, std::string rankText, std::string gamerTagText,
                    std::string valueText);
};

}  // namespace talvoro
