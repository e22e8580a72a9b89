#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"
#include "framework/game/scene_name.h"
#include "framework/localization/localization.h"

namespace talvoro {

class Distortion;
class LocalizationText;
class Particles;
class SettleAccountItem;
class SettlementToggleGroup;
class UiText;

// A door out of the scene. It works once.
class ChangeScene : public Component, public GameManagerRoleListener, public ILocalization {
public:
    eSceneName sceneName = eSceneName::Level1;
    int saveID = 0;            // the checkpoint to start at there
    bool needPushKey = false;  // opens on the interact action, not on contact
    bool catNeedJump = false;
    bool needCheckAch = false;
    bool isActive = true;
    Ref<Particles> inDoorEffect;         // the cat is pulled towards it
    Ref<Particles> doorAvailableEffect;  // runs while the cat stands in the door

    // A door that ends a box or a chapter leaves through the results screen.
    bool needSettlement = false;
    Ref<SettlementToggleGroup> settlementScript;
    Ref<SettleAccountItem> account;  // the chapter point that it closes

    bool needShowTip = false;
    bool showingTip = false;
    std::string tipText;
    Ref<UiText> tip;  // shows it while the cat stands in the door

    static void Describe(Schema<ChangeScene>& schema);
    void OnStart() override;
    void OnDestroy() override;
    void OnTick() override;
    void OnBodyEnter(Collider& other) override;
    void OnBodyLeave(Collider& other) override;
    void PlayerDead() override;
    void LocalizationLanguage() override;

private:
    void Open();
    Sequence Change();
    Sequence JumpIn();
    static bool InABox();
    void Settle(bool showsResults);
    void StopGlowing();
    // Shows or hides the tip and the interact button.
    void Invite(bool invited);

    std::string sName = SceneName::Level1;
    Ref<Distortion> distortionEffect;
    Ref<LocalizationText> localizationText;
    bool awaitingKey = false;
};

}  // namespace talvoro
