/*
 * Turns scene numbers into names, with GameStart for a number outside the table, and tells
 * playable scenes from the rest.
 */
#include "framework/game/scene_name.h"

#include <algorithm>

namespace talvoro::SceneName {

const char* GetSceneName(eSceneName sceneName) {
    const auto number = static_cast<size_t>(sceneName);
    return number < kByNumber.size() ? kByNumber[number] : GameStart;
}

bool IsLevelOrBox(std::string_view name) {
    // A name that merely starts with Level isn't enough; it must be in the table.
    const bool known = std::ranges::find(kByNumber, name) != kByNumber.end();
    return known && (name.starts_with("Level") || name == BossRoom);
}

}  // namespace talvoro::SceneName
