#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Black covers. Each lifts when the animator beside it gets the trigger "startFade".

// Lifts when it is told to.
class BlackShort : public Component {
public:
    static void Describe(Schema<BlackShort>& schema);

    void StartFade();
};

// Lifts by itself, once, after `BlackTime`.
class TimedBlack : public BlackShort {
public:
    float BlackTime;
    float time = 0;
    bool played = false;

    static void Describe(Schema<TimedBlack>& schema);

    void OnTick() override;

protected:
    explicit TimedBlack(float seconds) : BlackTime(seconds) {}
    virtual void OnLifting() = 0;
};

// The black that a level opens behind. It starts the level's music.
class BlackSceen : public TimedBlack {
public:
    BlackSceen() : TimedBlack(2) {}
    static void Describe(Schema<BlackSceen>& schema);

    void ChangeScene();
    void GameStartMessage();

private:
    void OnLifting() override { Run(startScene()); }
    Sequence startScene();
};

// The black before a video.
class BlackSceen_start : public TimedBlack {
public:
    Ref<Object> Video;

    BlackSceen_start() : TimedBlack(7) {}
    static void Describe(Schema<BlackSceen_start>& schema);

    void CanStart() { Run(LeaveForMenu()); }

private:
    void OnLifting() override;
    Sequence LeaveForMenu();
};

// A bar that its own clip puts away.
class BlackBar : public Component {
public:
    static void Describe(Schema<BlackBar>& schema);

    void HiddenSelf() { Owner().SetActive(false); }
};

}  // namespace talvoro
