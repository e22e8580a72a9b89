/*
 * Registers the concrete colliders, volumes and bodies; their shared bases, Collider and
 * RigidBody, are not in the list.
 */
#include "engine/components.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEnginePhysics() {
    Register<BoxCollider, CircleCollider, PolygonCollider, EdgeCollider, BoxVolume, SphereVolume,
             PolygonVolume, Body2D, Body3D>();
}

}  // namespace talvoro
