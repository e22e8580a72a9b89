/*
 * Keeps the bounds of one family's running colliders in a Box2D tree, and updates them lazily.
 * MarkStale() queues a collider, Refresh() brings the queued ones up to date and lists those that
 * are new or changed as stirred, and Settle() empties that list.
 */
#include "engine/physics/space.h"

namespace talvoro {

Space& Space::Of(Family family) {
    // Never destroyed: objects may still be leaving as the program ends.
    static Space* const spaces = new Space[2];
    return spaces[static_cast<int>(family)];
}

void Space::Add(Collider& collider) {
    collider.settled_ = false;
    MarkStale(collider);
}

void Space::Remove(Collider& collider) {
    if (collider.proxy_ != b2_nullNode) tree_.DestroyProxy(collider.proxy_);
    collider.proxy_ = b2_nullNode;
}

void Space::MarkStale(Collider& collider) {
    if (!std::exchange(collider.stale_, true))
        stale_.push_back(Ref<Collider>::FromHandle(collider.GetHandle()));
}

void Space::Refresh() {
    for (const Ref<Collider>& ref : stale_) {
        if (!ref) continue;
        Collider& collider = *ref;
        // Cleared even for one that isn't running; otherwise MarkStale() would never queue it
        // again.
        collider.stale_ = false;
        if (!collider.IsRunning()) continue;

        const bool changed = collider.Follow();
        const b2AABB box = ToBox(collider.shape_.WorldBounds());
        if (collider.proxy_ == b2_nullNode) {
            collider.proxy_ = tree_.CreateProxy(box, &collider);
        } else if (changed) {
            tree_.MoveProxy(collider.proxy_, box, b2Vec2_zero);
            // Moves before the first Settle() are still part of being placed and don't make it
            // roam.
            collider.roams_ |= collider.settled_;
        } else {
            continue;
        }
        if (!std::exchange(collider.stirred_, true)) stirred_.push_back(ref);
    }
    stale_.clear();
}

void Space::Settle() {
    for (const Ref<Collider>& collider : stirred_) {
        if (!collider) continue;
        collider->stirred_ = false;
        collider->settled_ = true;
    }
    stirred_.clear();
}

}  // namespace talvoro
