#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/records/settle_accounts_result.h"
#include "framework/save/collection_config.h"

namespace talvoro {

class CollectionElement;
class UiText;

// A level's register of collectibles, on the hub's object. It gives them their IDs, saves every
// pickup at once, and keeps the counter on the HUD.
class CollectionElementManager : public Component {
public:
    int sceneNum = 1;        // the chapter scene's number, which its boxes share
    int boxNum = 0;          // 0 in the chapter scene itself
    Ref<Object> collectDis;  // the counter's panel
    Ref<UiText> collectText;

    CollectionConfig config;
    std::vector<Ref<CollectionElement>> allItem;  // along x
    std::vector<std::string> curEatItemList;      // collected on this visit

    static void Describe(Schema<CollectionElementManager>& schema);

    void Init();
    // False, with nothing changed, when the record has no such item.
    bool CollectElement(const std::string& ID);
    // Whether that item has been collected.
    bool GetElementTypeByID(const std::string& ID) const;
    // Counts a stretch, marks it as settled and saves.
    SettleAccountsResult SettlementElement(eSettleAccountsType type, int index, bool onlyCurPoint);
    // The level's record, or the stored one where the level keeps no register.
    static CollectionConfig RecordInLevel();
    // SettlementElement for the present point's stretch, in that record.
    static SettleAccountsResult SettleInLevel(eSettleAccountsType type, int index);
    int GetAlreadyCollectedElementNum() const { return config.alreadyCollectedElementNum; }

    // Brings the saved record in line with the open scene. For the bake; never run during play.
    void CheckItemState();

private:
    static constexpr float showInfoTime = 4;

    void GetCurItems();
    void DefaultDisplay();
    Sequence ShowInfo();
    void SyncItems();
    void SyncSettlementPoints();

    int showAllReadyGetNum = 0;
    int showAllNum = 0;
};

}  // namespace talvoro
