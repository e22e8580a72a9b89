#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class AlphaGroup;
class Animator;
class Slider;

// A line of the credits. It fades in and out near the ends of its grandparent, the window.
class TextFade : public Component {
public:
    // Heights above the bottom of the screen, in canvas units.
    float beginPos = 0;
    float endPos = 0;

    static void Describe(Schema<TextFade>& schema);

    void ShowSettlementUI(float time);

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

private:
    Ref<AlphaGroup> canvasGroup;
};

// Rolls the credits, shows the photograph and returns to the main menu.
class GameEndScrollBar : public Component {
public:
    Ref<Slider> bar;
    float time = 30;  // of rolling still to come, which takes the bar 6/7 of its way
    bool GameOver = false;
    Ref<Animator> endAnimator;

    static void Describe(Schema<GameEndScrollBar>& schema);

    void GameComplete() { Run(BackToMenu()); }

    void OnTick() override;

private:
    Sequence BackToMenu();
};

}  // namespace talvoro
