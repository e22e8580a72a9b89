/*
 * Steps both families before gathering touches, so that overlaps are sought where the bodies ended
 * up.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/physics/touches.h"

namespace talvoro {

void StepPhysics() {
    for (const Family family : kFamilies) Simulation::Of(family).Step();

    Touches& touches = Touches::Get();
    touches.FindOverlaps();
    for (const Family family : kFamilies) {
        for (const auto& [a, b] : Simulation::Of(family).Contacts()) touches.AddContact(*a, *b);
    }
    // Comes last, once overlaps and contacts of both families are in.
    touches.Report();
}

void ShowBodies(float fraction) {
    for (const Family family : kFamilies) Simulation::Of(family).Show(fraction);
}

}  // namespace talvoro
