#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/records/settle_accounts_result.h"

namespace talvoro {

// One result that waits to be shown.
struct SettlementData {
    SettleAccountsResult result;
    bool isBox = false;
    bool changeScene = false;  // if it is the last one, the scene is left after it
};

// The queue of results. Callers add theirs, then call Settlement once.
class SettlementToggleGroup : public Component {
public:
    std::vector<SettlementData> resultList;
    int settlementIndex = 0;  // the next entry

    void AddResult(const SettlementData& data) { resultList.push_back(data); }
    void Settlement();

private:
    Sequence Loading();
};

}  // namespace talvoro
