#pragma once

#include "engine/scene/scenes.h"

namespace talvoro {

// Takes components through their hooks. For the frame and the scene loader only.
class Life {
public:
    // Runs the pending starts, then the hook on every component that overrides it.
    static void RunPhase(Hook hook, void (Component::*call)());
    static void RunStarts();
    static void ForEach(Hook hook, const std::function<void(Component&)>& call);
    static void Notify(Object& object, const std::function<void(Component&)>& call);

    // Brings these trees in line with their active flags, running the hooks that this takes.
    static void Refresh(std::span<Object* const> roots);
    static void Refresh(Component& component);

    static void DestroyLater(Entity& entity, float delay);
    // All of them are disabled, and told, before the first is gone.
    static void Destroy(std::span<Object* const> roots);
    static void Destroy(Component& component);
    static void DestroyPending();

private:
    static void UpdateActive(Object& object, std::vector<Component*>& changed);
    static bool RunsBefore(const Component* a, const Component* b);
    static void Enlist(Component& component);
    static void Finish(Object& object);
    static void Finish(Component& component);
    static void Bury(Object& object);
};

// Where the objects that outlive scene loads are.
Scene& KeptScene();

// Brings in the scenes that are due, at the start of a frame.
void AdvanceSceneLoads();

}  // namespace talvoro
