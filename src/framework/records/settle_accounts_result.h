#pragma once

namespace talvoro {

// The count of the collectibles in some part of the game.
struct SettleAccountsResult {
    int allNum = 0;
    int alreadyNum = 0;
    int boxIsPassed = 0;   // set only when counting one box
    int unSettledNum = 0;  // collected, but not yet shown on a chapter's results screen

    bool operator==(const SettleAccountsResult&) const = default;
};

}  // namespace talvoro
