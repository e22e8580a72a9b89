#pragma once

#include <span>
#include <vector>

#include "playthrough.h"
#include "route.h"

namespace talvoro {

// Plays a route with nothing but keys and fingers.
class RoutePlayer {
public:
    RoutePlayer(Playthrough& play, bool noSwitch) : play_(play), noSwitch_(noSwitch) {}

    // Throws PlayFailure when a condition fails.
    void Play(std::span<const RouteStep> route);

    // The line that is being played, or that failed.
    const std::string& Place() const { return place_; }

private:
    void Perform(const RouteStep& step);
    void Step(int frames = 1);
    void Feed(Control control, bool down) const;
    void Tap(const std::string& name);
    void WaitUntil(const RouteStep& step);

    Playthrough& play_;
    bool noSwitch_;
    std::string place_ = "starting the game";
    std::vector<const RouteStep*> forbidden_;
};

}  // namespace talvoro
