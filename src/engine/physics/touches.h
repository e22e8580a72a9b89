#pragma once

// Private to the physics.

#include "engine/physics/collider.h"

namespace talvoro {

// The pairs of colliders that touch. It sees to it that every enter is followed by one leave.
class Touches {
public:
    static Touches& Get();

    // A step's survey, in order: the overlaps of triggers, the solid contacts, the callbacks.
    void FindOverlaps();
    void AddContact(Collider& a, Collider& b);
    void Report();

    // Ends all pairs of a collider at once, while it can still be named to the others.
    void Break(const Collider& collider);

private:
    enum class Phase { Found, Entering, Inside, Over };
    enum class News { Enter, Stay, Leave };

    // The pointers are good until the pair is over, and a collider breaks its pairs as it goes.
    struct Pair {
        Collider* a;
        Collider* b;
        bool solid;
        bool touching = true;
        Phase phase = Phase::Found;
    };

    void FindOverlapsOf(Collider& collider);
    void Confirm(Collider& a, Collider& b, bool solid);
    static void Enter(Pair& pair);
    static void Leave(Pair& pair);
    static void Tell(const Pair& pair, News news);
    static void Call(Component& listener, Collider& other, bool solid, News news);

    std::vector<Pair> pairs_;  // grows and shrinks only during the survey, never in a callback
};

}  // namespace talvoro
