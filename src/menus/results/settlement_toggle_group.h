#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "framework/records/settle_accounts_result.h"
#include "framework/save/collection_config.h"
#include "framework/save/save_records.h"
#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class AlphaGroup;
class Animator;
class Graphic;
class SpiritGroup;
class TimeRecord;
class UiImage;
class UiText;
struct RankConfig;

// One result that waits to be shown.
struct SettlementData {
    SettleAccountsResult result;
    bool isBox = false;
    bool changeScene = false;  // if it is the last one, the scene is left after it
};

// The results screen of a box or a chapter. Callers add their results, then call Settlement once;
// closing one shows the next. Its own object stays active, and has the group that fades it.
class SettlementToggleGroup : public BaseToggleGroup {
public:
    using Objects = std::vector<Ref<Object>>;

    // Set in the scene.
    Ref<Object> settlementCanvas;
    Template element;  // a lit icon
    Template elementGrey;
    Template elementParticle;      // a spark, with a child "particle"
    Template spiritGrey;           // at half its size
    Ref<Object> elementPos;        // the middle of the grid's first row
    Ref<Object> rewardElementPos;  // the middle of the icons that passing a box is worth
    Ref<Object> rewardCameraPos;   // where their sparks set out
    Ref<Object> rewardTitle;
    Ref<Object> reward;  // the banner for finding everything
    Ref<Object> spiritPos;
    // The spirits' clips: a lone one's, then those of a pair, of three, and so on.
    std::vector<std::string> jumpClips;
    std::vector<std::string> idleClips;
    float intervalElement = 1;  // between icons, in the space of their anchor
    int elementToSpirit = 5;
    Ref<Object> bestTime;  // the two labels of the time
    Ref<Object> totleTime;
    Ref<UiText> challengeTime;
    Ref<TimeRecord> timeRecord;
    Ref<UiImage> rankImage;
    Asset<RankConfig> rankConfig;
    Ref<UiText> skinText;

    std::vector<SettlementData> resultList;
    int settlementIndex = 0;  // the next entry

    // The entry on show.
    bool isBox = false;
    bool changeScene = false;
    bool showSkin = false;
    int maxLevelElementNum = 0;      // cells
    int currentLevelElementNum = 0;  // those that end up lit
    int readySettlementNum = 0;      // those of them that light up one by one
    int lineNum = 10;
    int currentElement = 0;  // the game's total; each spark that lands adds one
    int currentSpiritNum = 0;
    Objects elementList;
    Objects elementGreyList;
    Objects rewardElementList;
    Objects rewardElementGreyList;
    Objects spiritGreyList;

    std::vector<Ref<Animator>> spirits;
    std::vector<Ref<SpiritGroup>> spiritGroup;
    int groupIndex = 0;  // the group that is filling up, and the place in it
    int spiritIndex = 0;

    static void Describe(Schema<SettlementToggleGroup>& schema);

    void AddResult(const SettlementData& data) { resultList.push_back(data); }
    void Settlement();

    void Execute(Operating op) override;
    void Close() override;

    void OnCreate() override;
    void OnEnable() override {}  // only Settlement opens it
    void OnStart() override;

private:
    // The queue.
    void Show(SettleAccountsResult& result);
    void Open();
    bool ShowBox(const SettleAccountsResult& result);
    void ShowChapter(const SettleAccountsResult& result);
    void ShowTime(Ref<Object> label, std::string time);
    void End();
    Sequence HiddenSettlementUI(float time);
    Sequence Loading();

    // The layout.
    void CheckFormation() const;
    void ClearEntry();
    void CreateRewardElement(int num, bool active);
    void CreateElement();
    void CreateSpirit();
    void CreateIcon(Object& anchor, Vec2 cell, bool lit, Objects& lights, Objects& greys) const;
    int FirstNewElement() const;

    // The animation.
    Sequence SettlementAnimation(bool firstFinish);
    Sequence CelebrateIfComplete();
    Sequence SendSparksToSpirits();
    Sequence SendSparksToRewards();
    Ref<Object> CreateSpark(Vec3 position, Object& parent);
    void SettlementSpirlt(Ref<Object> go);
    void RewardAnimationComplete(Ref<Object> go);
    void ShowSpirit(int index);
    void WelcomeSpirit(int index);
    void GetJumpAnimation(int num);
    void StartFigures(const SpiritGroup& group, int count) const;
    Sequence ShowSettlementUI(float time);
    Sequence ChangeBestTime(float begin, float end, float time);
    static Sequence ChangeAlpha(Ref<Graphic> graphic, float time);
    static Sequence DelayAction(std::function<void()> action, float delay);

    Ref<AlphaGroup> canvasGroup;
    SkinUnlockInfo unlockInfo;
    Objects sparks;
};

}  // namespace talvoro
