#pragma once

#include <span>
#include <vector>

#include "playthrough.h"
#include "retries.h"
#include "route.h"

namespace talvoro {

// Plays a route with nothing but keys and fingers.
class RoutePlayer {
public:
    RoutePlayer(Playthrough& play, bool noSwitch) : play_(play), noSwitch_(noSwitch) {}

    // From each checkpoint of the route's scene, the cat dies once before the next and that
    // stretch is played again.
    void RetryEveryStretch(const std::string& scene) { retries_.emplace(scene); }

    // Throws PlayFailure when a condition fails.
    void Play(std::span<const RouteStep> route);

    // The line that is being played, or that failed.
    std::string Place() const;

private:
    void Perform(const RouteStep& step);
    void Step(int frames = 1, bool gameFrame = false);
    void Wait(float seconds);
    void CatchUp();
    double SecondsToDue() const;  // until the next input of the route
    void Feed(Control control, bool down);
    void FeedFocus(bool focused);
    void Tap(const std::string& name);
    void WaitUntil(const RouteStep& step);
    size_t DieAndComeBack(const StretchStart& stretch);  // the step to go on from
    static void CheckEveryStretchWasRetried(const Retries& retries);

    Playthrough& play_;
    bool noSwitch_;
    std::string place_ = "starting the game";
    std::vector<const RouteStep*> forbidden_;
    HeldKeys held_;
    std::optional<Retries> retries_;
    std::string replayedFrom_;
    std::int64_t due_ = 0;  // game frames run when the next input of the route comes
};

}  // namespace talvoro
