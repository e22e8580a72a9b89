#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class MovingBoard;

// A rune that lights up at the cat's touch and opens a door while the cat watches.
class RuneActiveControl : public Component {
public:
    Ref<Object> rune;
    bool isActived = false;
    bool isDone = false;
    float duration = 0;
    bool doorOpen = false;
    Ref<MovingBoard> door;
    Ref<RuneActiveControl> other;  // its copy in the other world, which wakes with it

    static void Describe(Schema<RuneActiveControl>& schema);

    void RuneFadeIn(Object& lit) const;

    void OnTick() override;
    void OnBodyEnter(Collider& body) override;

private:
    Sequence OpenTheDoor();

    float timer = 0;
};

}  // namespace talvoro
