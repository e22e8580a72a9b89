/*
 * Keeps a list of collider pairs that touch, and tells the components on both sides when a touch
 * begins, lasts and ends. In each round FindOverlaps() comes first, since it clears the `touching`
 * mark of solid pairs; AddContact() then confirms the ones that still hold, and Report() turns
 * marks and phases into calls. Break() ends a collider's pairs outside that order. A pair that is
 * Over stays in the list until the next FindOverlaps(), so handlers that break pairs don't shift
 * the list while Report() walks it.
 */
#include "engine/physics/touches.h"

#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/physics/space.h"

namespace talvoro {
namespace {

bool CanTrigger(const Collider& a, const Collider& b) {
    if (!a.isTrigger && !b.isTrigger) return false;
    if (&a.Owner() == &b.Owner() || (a.Body() && a.Body() == b.Body())) return false;
    if (a.GetFamily() == Family::Deep && !a.Depth().Overlaps(b.Depth())) return false;
    // Two that have stayed put since they were first seen don't trigger each other, even where
    // they overlap.
    return Space::Roams(a) || Space::Roams(b);
}

bool Listens(const Object& object, Hook hook) {
    return object.IsAlive() && std::ranges::any_of(object.Components(), [&](const auto& component) {
               return component->Has(hook);
           });
}

}  // namespace

Touches& Touches::Get() {
    static Touches& touches = *new Touches;
    return touches;
}

void Touches::FindOverlaps() {
    for (const Family family : kFamilies) Space::Of(family).Refresh();

    // An overlap holds until either side stirs; a contact must be found again at every step.
    std::erase_if(pairs_, [](const Pair& pair) { return pair.phase == Phase::Over; });
    for (Pair& pair : pairs_) {
        pair.touching = !pair.solid && !Space::IsStirred(*pair.a) && !Space::IsStirred(*pair.b);
    }

    for (const Family family : kFamilies) {
        Space& space = Space::Of(family);
        // Relies on the Refresh() above: with nothing stale, ForEachNear() adds nothing to the
        // list that is being walked.
        for (const Ref<Collider>& collider : space.Stirred()) {
            if (collider && collider->IsRunning()) FindOverlapsOf(*collider);
        }
        space.Settle();
    }
}

void Touches::FindOverlapsOf(Collider& collider) {
    const Shape& shape = collider.GetShape();
    Space::Of(collider.GetFamily()).ForEachNear(shape.WorldBounds(), [&](Collider& other) {
        // Two that both stirred find each other twice, once from either side; Confirm() makes one
        // pair of it.
        if (CanTrigger(collider, other) && Overlap(shape, other.GetShape())) {
            Confirm(other, collider, false);
        }
    });
}

void Touches::AddContact(Collider& a, Collider& b) {
    Confirm(a, b, true);
}

void Touches::Confirm(Collider& a, Collider& b, bool solid) {
    const auto known = std::ranges::find_if(pairs_, [&](const Pair& pair) {
        return pair.solid == solid &&
               ((pair.a == &a && pair.b == &b) || (pair.a == &b && pair.b == &a));
    });
    if (known == pairs_.end()) {
        pairs_.push_back({&a, &b, solid});
    } else {
        known->touching = true;
    }
}

void Touches::Report() {
    // Leaves come first, so that what passes from one volume to the next ends up in the next.
    for (Pair& pair : pairs_) {
        if (!pair.touching) Leave(pair);
    }
    for (Pair& pair : pairs_) {
        if (pair.phase == Phase::Found) {
            Enter(pair);
        } else if (pair.phase == Phase::Inside) {
            Tell(pair, News::Stay);
        }
    }
}

void Touches::Break(const Collider& collider) {
    for (Pair& pair : pairs_) {
        if (pair.phase != Phase::Over && (pair.a == &collider || pair.b == &collider)) Leave(pair);
    }
}

void Touches::Enter(Pair& pair) {
    pair.phase = Phase::Entering;
    Tell(pair, News::Enter);
    pair.phase = Phase::Inside;
    // A handler ended the touch during the enter. Leave() put it off until now, when the phase is
    // Inside and the leave can be told.
    if (!pair.touching) Leave(pair);
}

void Touches::Leave(Pair& pair) {
    pair.touching = false;
    // Broken by its own enter: everyone hears the enter out before the leave.
    if (pair.phase == Phase::Entering) return;
    // Only a pair whose enter was told gets a leave: one that ends while still Found goes to Over
    // in silence, and a second call tells nothing.
    if (std::exchange(pair.phase, Phase::Over) == Phase::Inside) Tell(pair, News::Leave);
}

void Touches::Tell(const Pair& pair, News news) {
    for (const auto& [own, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
        const auto deliver = [&, other = other](Component& listener) {
            // A handler may end the touch halfway through: a stay then stops, while an enter or a
            // leave still reaches the remaining listeners.
            if (news != News::Stay || pair.touching) Call(listener, *other, pair.solid, news);
        };
        // The carrying body's object hears what its colliders hear.
        const Ref<RigidBody> body = own->Body();
        Object* const carrier = body && &body->Owner() != &own->Owner() ? &body->Owner() : nullptr;
        for (Object* object : {&own->Owner(), carrier}) {
            if (object && Listens(*object, news == News::Stay ? Hook::Stay : Hook::Touch)) {
                Notify(*object, std::ref(deliver));
            }
        }
    }
}

void Touches::Call(Component& listener, Collider& other, bool solid, News news) {
    using C = Component;
    static constexpr std::array kContact{&C::OnContactBegin, &C::OnContactStay, &C::OnContactEnd};
    static constexpr std::array kFlat{&C::OnShapeEnter, &C::OnShapeStay, &C::OnShapeLeave};
    static constexpr std::array kDeep{&C::OnBodyEnter, &C::OnBodyStay, &C::OnBodyLeave};
    // Picks the column in the tables above, so News has to count Enter, Stay, Leave from 0.
    const auto index = static_cast<size_t>(news);
    if (solid) {
        (listener.*kContact[index])(Contact{other});
    } else {
        (listener.*(other.GetFamily() == Family::Flat ? kFlat : kDeep)[index])(other);
    }
}

}  // namespace talvoro
