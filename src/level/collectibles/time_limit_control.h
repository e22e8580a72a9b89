#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class Animator;
class CameraController;
class Sprite;
class UiText;

struct TimeLimitData {
    std::string sceneName;
    float maxTime = 0;

    static void Describe(Schema<TimeLimitData>& schema);
};

struct TimeLimitConfig {
    static constexpr auto kFolder = "data";

    std::vector<TimeLimitData> data;

    static void Describe(Schema<TimeLimitConfig>& schema);
};

// A group of objects that vanish unless they are cleared in time. A death brings back those that
// are left, with the time that remained at the last checkpoint.
class TimeLimitControl : public Component,
                         public GameManagerListener,
                         public GameManagerRoleListener {
public:
    std::vector<Ref<Object>> objs;  // one is crossed off when it is destroyed or inactive
    Asset<TimeLimitConfig> config;  // with no entry for this scene, the group does nothing
    Ref<UiText> timeTxt;
    Color textNormalColor;
    Ref<Sprite> blackScreen;
    bool needShowHiddenObj = false;  // introduce the group with a camera tour

    // The label over the first object.
    bool showInfo = false;
    Color textColor;
    int fontSize = 18;
    bool fadeOut = false;

    float maxTime = 0;
    float currentTime = 0;
    bool isActive = false;  // counting down
    bool isOver = false;    // for good

    static void Describe(Schema<TimeLimitControl>& schema);

    void Begin() { isActive = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;
    void OnOverlay() override;

    void GameStart() override;
    void GameEnd() override { SetCounting(false, 0); }
    void ShowTimeStart() override { SetCounting(false, 1); }
    void ShowTimeEnd() override;
    void OnGameSave() override;
    void OnBoxEnd() override { isOver = true; }
    void PlayerDead() override { SetCounting(false, 0); }
    void PlayerRespawn() override;

private:
    Ref<Object> FirstLive() const;
    void SetCounting(bool counting, float animatorSpeed);
    void Retire();
    void RunOut();
    void CrossOff();
    Sequence ShowCountDown();
    Sequence FadeTimer();

    Ref<Animator> _animator;
    Ref<CameraController> mainCam;
    float lastSaveTime = 0;
    bool isSave = false;
    bool firstShow = false;  // the tour has been started
    float labelAlpha = 1;
    Task fading;
};

}  // namespace talvoro
