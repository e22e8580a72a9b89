/*
 * Crossfades a checkpoint between its unvisited and visited looks. Find gathers materials and
 * particles into lists that mix both worlds, so a fade changes the outside and inside parts
 * together. Fade is then called with a small step until it returns true, and it can turn back
 * midway because it starts from the materials' present values.
 */
#include "framework/game/check_point_glow.h"

#include "engine/motion/particles.h"

namespace talvoro {
namespace {

constexpr auto kEmission = "_EmissionColor";
constexpr auto kAlpha = "_Alpha";
constexpr auto kHalo = "glow_halo (2)";

struct WorldParts {
    const char* before;
    const char* after;
    const char* rays;
    const char* disc;
};
constexpr WorldParts kWorlds[] = {
    {"CheckPoint_before", "CheckPoint_after", "GodLightForGateway_Outside", "Disc"},
    {"CheckPoint_before_inside", "CheckPoint_after_inside", "GodLightForGateway_Inside",
     "Disc (1)"},
};

void AddMaterial(std::vector<MaterialRef>& materials, const Object& look, const char* name) {
    const Ref<Object> part = look.Descendant(name);
    if (const Ref<Renderer> renderer = part ? part->Get<Renderer>() : nullptr) {
        materials.push_back(renderer->OwnMaterial());
    }
}

bool FadeHalos(const std::vector<MaterialRef>& halos, float goal, float step) {
    bool there = true;
    for (const MaterialRef& halo : halos) {
        const float alpha = MoveTowards(halo->GetColor(kEmission).a, goal, step);
        halo->SetAlpha(kEmission, alpha);
        there &= alpha == goal;
    }
    return there;
}

bool FadeLights(const std::vector<MaterialRef>& lights, float goal, float step) {
    bool there = true;
    for (const MaterialRef& light : lights) {
        const float alpha = MoveTowards(light->GetFloat(kAlpha), goal, step);
        light->SetFloat(kAlpha, alpha);
        there &= alpha == goal;
    }
    return there;
}

}  // namespace

void CheckPointGlow::Find(const Object& checkPoint) {
    // Without the outside unvisited part nothing is collected, and Fade reports true on its first
    // call.
    if (!checkPoint.Child(kWorlds[0].before)) return;
    for (const WorldParts& world : kWorlds) {
        if (const Ref<Object> before = checkPoint.Child(world.before)) {
            // This may store a null when the part has no particles, hence the checks in Fade.
            particleBefore.push_back(before->GetInChildren<Particles>());
            AddMaterial(glow_halo, *before, kHalo);
        }
        if (const Ref<Object> after = checkPoint.Child(world.after)) {
            particleAfter.push_back(after->GetInChildren<Particles>());
            AddMaterial(glow_halo_already, *after, kHalo);
            AddMaterial(godLights, *after, world.rays);
            AddMaterial(godLights, *after, world.disc);
        }
    }
    // An infinite step reaches the goal in a single call, so the visited look starts out dark.
    FadeHalos(glow_halo_already, 0, kInfinity);
    FadeLights(godLights, 0, kInfinity);
}

bool CheckPointGlow::Fade(bool visited, float step) {
    for (const Ref<Particles>& particles : visited ? particleBefore : particleAfter) {
        if (particles) particles->Stop();
    }
    for (const Ref<Particles>& particles : visited ? particleAfter : particleBefore) {
        if (particles) particles->Play();
    }
    const float lit = visited ? 1 : 0;
    // For a visited checkpoint lit is 1, so the unvisited halos go to 0 while the visited ones and
    // the lights go to 1. The &= below, unlike &&, still runs each fade when an earlier one is
    // unfinished.
    bool there = FadeHalos(glow_halo, 1 - lit, step);
    there &= FadeHalos(glow_halo_already, lit, step);
    there &= FadeLights(godLights, lit, step);
    return there;
}

}  // namespace talvoro
