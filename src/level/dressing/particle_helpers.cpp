/*
 * Small components that start emitters, wait for them to end, or remove their objects or
 * particles. They share no state: each acts alone, on a collision, a tick or an action.
 */
#include "level/dressing/particle_helpers.h"

#include <fmt/format.h>

#include "engine/motion/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr float kRunDryTime = 4;
constexpr Vec3 kOutOfSight{1000, 1000, 1000};

}  // namespace

void ParticleAppear::Describe(Schema<ParticleAppear>& schema) {
    schema.Field("particles", &ParticleAppear::particles);
    schema.Field("isActive", &ParticleAppear::isActive);
}

void ParticleAppear::OnBodyEnter(Collider& other) {
    if (!isActive || !other.HasTag(TagName::Player)) return;
    isActive = false;
    for (const Ref<Particles>& emitter : particles) {
        if (emitter) emitter->Play();
    }
}

void ParticleAutoDestruction::OnStart() {
    particleSystems = Owner().GetAllInChildren<Particles>();
}

void ParticleAutoDestruction::OnTick() {
    // A missing emitter counts as stopped. With no emitters at all the test holds at once, and the
    // object goes on its first tick.
    const auto playing = [](Ref<Particles> emitter) { return emitter && emitter->IsPlaying(); };
    if (std::ranges::none_of(particleSystems, playing)) Owner().Destroy();
}

void ParticleDeadTime::Describe(Schema<ParticleDeadTime>& schema) {
    schema.Field("DeadTime", &ParticleDeadTime::DeadTime);
}

void ParticleDisapperAndDestroy::Describe(Schema<ParticleDisapperAndDestroy>& schema) {
    schema.Action("DisapperAndDestory", &ParticleDisapperAndDestroy::DisapperAndDestory);
}

void ParticleDisapperAndDestroy::DisapperAndDestory() {
    for (const Ref<Particles>& emitter : Owner().GetAllInChildren<Particles>()) emitter->Stop();
    // The delay leaves the particles already in the air time to finish; those with more than four
    // seconds left are cut off.
    Owner().Destroy(kRunDryTime);
}

void ParticleControl::Describe(Schema<ParticleControl>& schema) {
    schema.Field("limit", &ParticleControl::limit);
}

void ParticleControl::OnTick() {
    const Ref<Particles> particles = Get<Particles>();
    if (!particles) return;
    const std::span<Particle> live = particles->Live();
    Log(fmt::format("particleList count : {}", live.size()));
    if (!limit) return;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Local particles are placed relative to the object, so they are converted before the
        // comparison. With an unturned, unscaled object at y = 10, one at -3 is really at 7, below
        // a limit at 8.
        const Vec3 at = particles->local ? Owner().ToWorld(live[i].position) : live[i].position;
        if (at.y >= limit->Position().y) continue;
        // Moved rather than removed, so the count and the indices hold during the loop and the
        // particle lives out its time.
        live[i].position += kOutOfSight;
        Log(fmt::format("{}particle remainingLifetime : {}", i, live[i].RemainingLife()));
    }
}

}  // namespace talvoro
