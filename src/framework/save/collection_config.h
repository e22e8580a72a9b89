#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talvoro {

struct CollectionItem {
    std::string ID;  // digits: the scene, the box if it is in one, then two for the item
    int isEat = 0;
    int isSettlemented = 0;  // already counted on a chapter's results screen

    // The number that the ID spells, if it does.
    std::optional<int> Number() const;
};

// A chapter scene or one of its boxes.
struct SceneItemInfo {
    int firstNum = 0;  // the chapter scene's number
    int boxNum = 0;    // 0 for the chapter scene itself
    int boxIsPassed = 0;
    std::string sceneName;
    std::vector<CollectionItem> collectionData;
};

enum class eSettleAccountsType { LoadPoint = 1, Chapter = 2 };

// A settlement point: it ends one stretch of the game for counting.
struct SettleAccountsTab {
    eSettleAccountsType type = eSettleAccountsType::LoadPoint;
    int tabIndex = 0;        // from 1, among the points of its type
    int lastPointIndex = 0;  // the ID of the last collectible before it
    int sceneID = 0;
    int boxNum = 0;
};

// The collection record: every collectible in the game and whether the player has it.
struct CollectionConfig {
    int alreadyCollectedElementNum = 0;
    int allCollectedElementNum = 0;
    std::vector<SceneItemInfo> sceneCollectionData;
    std::vector<SettleAccountsTab> settleAccountsData;
};

// The record of a player who has nothing yet. The bake makes it from the scenes and writes it, as
// the plain JSON of a CollectionConfig, to "CollectionElementConfig.json" in the content folder.
struct CollectionElementConfigAsset {
    CollectionConfig collectionConfig;

    static std::optional<CollectionElementConfigAsset> Load();
};

}  // namespace talvoro
