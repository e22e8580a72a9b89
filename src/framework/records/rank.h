#pragma once

#include <vector>

#include "framework/records/settle_accounts_result.h"

namespace talvoro {

struct Picture;
template <class T>
class Schema;

struct RankUtil {
    // 0, 1 or 2, the best. A box's result must include its reward.
    static int GetRank(const SettleAccountsResult& result, bool isBox);
};

// The badge of each rank.
struct RankConfig {
    static constexpr auto kFolder = "data";

    std::vector<const Picture*> rankSprites;

    static void Describe(Schema<RankConfig>& schema);

    // The first one for an index outside the list.
    const Picture* GetSprite(int index) const;
};

}  // namespace talvoro
