#pragma once

// Private to the physics.

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider.h"

namespace talvoro {

// Where the running colliders of one family are. It only works on those that report a change.
class Space {
public:
    static Space& Of(Family family);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);

    // Calls visit(collider) for those that may reach into `area`. It must not change any of them.
    template <class Visit>
    void ForEachNear(const Rect& area, Visit&& visit) {
        if (!stale_.empty()) Refresh();
        struct {
            const b2DynamicTree& tree;
            Visit& visit;

            bool QueryCallback(int proxy) {
                visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
                return true;
            }
        } visitor{tree_, visit};
        tree_.Query(&visitor, ToBox(area));
    }

    // Brings the shapes up to date with their objects.
    void Refresh();

    // The colliders that appeared, moved or changed since the last Settle().
    std::span<const Ref<Collider>> Stirred() const { return stirred_; }
    static bool IsStirred(const Collider& collider) { return collider.stirred_; }
    void Settle();

    // True for one that has a body, or has moved since the first step that saw it.
    static bool Roams(const Collider& collider) { return collider.roams_ || collider.body_; }

private:
    static b2AABB ToBox(const Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }

    b2DynamicTree tree_;
    std::vector<Ref<Collider>> stale_;
    std::vector<Ref<Collider>> stirred_;
};

}  // namespace talvoro
