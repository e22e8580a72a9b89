#pragma once

#include "engine/scene/component.h"
#include "framework/save/save_records.h"

namespace talvoro {

class Animator;

// Runs the scene "MainMenu": the title's prompt, the menu's entrance and the way into the game.
class MenuSceneControl : public Component {
public:
    static constexpr int kOrder = 10;  // after whatever puts itself on the panel stack at the start

    Ref<Animator> menuAnimator;  // its object also has an AlphaGroup
    Ref<Animator> anyKey;
    Ref<Animator> blackScene;
    Ref<Animator> logo;
    bool isAnyKey = false;  // the prompt has been passed
    CheckpointInfo checkPointInfo;

    // Opened at once on the way back from a challenge run.
    Ref<Object> other;
    Ref<Object> challenge;

    static void Describe(Schema<MenuSceneControl>& schema);

    void GameStart() { Leave(true); }
    void ContinueGame() { Leave(false); }

    void OnStart() override;
    void OnTick() override;

private:
    void AnyKeyDown();
    void NoMoreAnyKey();
    void ShowMenu();
    void TakeInput(bool taken);
    void Leave(bool newGame);
    Sequence PressAnyKey();
    Sequence ChangeScene(bool newGame);

    Task leaving_;
};

}  // namespace talvoro
