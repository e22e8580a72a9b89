#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"

namespace talvoro {

// For a component that follows the flow of the level.
class GameManagerListener {
public:
    virtual ~GameManagerListener() = default;

    virtual void GameStart() {}  // at the end of every screen fade
    virtual void GameEnd() {}
    virtual void GamePause() {}
    virtual void GameResume() {}
    virtual void ShowTimeStart() {}
    virtual void ShowTimeEnd() {}
    virtual void OnGameSave() {}  // a checkpoint became the current one
    virtual void OnBoxEnd() {}
};

// For a component that follows the cat's life.
class GameManagerRoleListener {
public:
    virtual ~GameManagerRoleListener() = default;

    virtual void PlayerDead() {}  // the cat is still in place
    virtual void PlayerRespawn() {}
};

// Listeners in the order in which they were added, each of them once.
template <class Listener>
class ListenerList {
public:
    void Add(Ref<Listener> listener) {
        if (listener && !Holds(listener)) listeners_.push_back(listener);
    }
    void Remove(Ref<Listener> listener) { std::erase(listeners_, listener); }

    // One that is removed or destroyed meanwhile hears nothing; one that is added hears the next.
    void Tell(void (Listener::*event)()) {
        Remove(nullptr);
        for (const Ref<Listener>& listener : std::vector(listeners_)) {
            if (listener && Holds(listener)) ((*listener).*event)();
        }
    }

private:
    bool Holds(Ref<Listener> listener) const {
        return std::ranges::find(listeners_, listener) != listeners_.end();
    }

    std::vector<Ref<Listener>> listeners_;
};

}  // namespace talvoro
