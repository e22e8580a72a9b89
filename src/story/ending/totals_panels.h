#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "framework/records/rank.h"

namespace talvoro {

class CollectionElementManager;
class EndingScene;
class Timeline;
class UiImage;
class UiText;
class VideoSubtitles;
struct CollectionConfig;

// The totals of the whole game.
class TotalsPanel : public Component {
public:
    Ref<UiText> allTime;
    Ref<UiText> collectionNum;
    Ref<UiText> saveTKNum;  // the spirits saved
    Ref<UiText> death;
    Ref<UiImage> rankImage;
    Asset<RankConfig> rankConfig;

    static void Describe(Schema<TotalsPanel>& schema);

protected:
    // Fills the panel, and gives the rank.
    int Show(float seconds, const CollectionConfig& record, int deaths);
};

// In the last level, as they were last stored.
class CutScene_FinalSettleUI : public TotalsPanel {
public:
    void OnStart() override;
};

// In the ending, which it picks by the rank and starts.
class EndingSceneSettleUI : public TotalsPanel {
public:
    static constexpr int kOrder = 1;  // after EndingScene has read the records

    Ref<CollectionElementManager> collManager;
    Ref<EndingScene> endingScene;
    Ref<Timeline> endNormal;
    Ref<Timeline> endPerfect;
    Ref<VideoSubtitles> subtitle;

    static void Describe(Schema<EndingSceneSettleUI>& schema);

    void OnStart() override;
};

}  // namespace talvoro
