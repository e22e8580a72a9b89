#include "framework/game/switch_veil.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr int kSides = 48;

// The radius of the ring, in heights of the view, as content/shaders/world_switch.glsl works it
// out, and how far its torn edge and its glow reach to either side.
struct Ring {
    float radius;
    static constexpr float kTorn = 0.018f;
    static constexpr float kInside = 1 / 9.f;   // the glow, and the shrinking dots within it
    static constexpr float kOutside = 0.0025f;  // from here on the old world hides all

    Ring(float amount, Vec2 centre, Vec2 shape) {
        const float progress = Clamp01(amount / 3.2f);
        const float reach = glm::length(glm::max(centre, 1.f - centre) * shape) + 0.2f;
        radius = glm::mix(0.08f, reach, progress * (0.75f + 0.25f * progress));
    }
};

constexpr float kMargin = 0.01f;  // more than the rounding to pixels

// Within this, the material shows only the new world.
float InnerRadius(const Ring& ring) {
    return ring.radius - Ring::kTorn - Ring::kInside - kMargin;
}

}  // namespace

std::vector<Vec2> SwitchVeil::Passed(const Material& material, Vec2 shape) {
    // Its picture is filtered, and smaller than the screen.
    constexpr float kLookAside = 0.01f;
    const Vec2 centre = material.GetVector("_Centre");
    const float radius =
        InnerRadius(Ring(material.GetFloat("_DissAmount"), centre, shape)) - kLookAside;
    std::vector<Vec2> polygon;
    if (radius <= 0) return polygon;
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        polygon.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius / shape);
    }
    return polygon;
}

void SwitchVeil::Describe(Schema<SwitchVeil>& schema) {
    schema.Extends<Renderer>();
}

Bounds SwitchVeil::LocalBounds() const {
    // Like a full-view sprite, it stays in sight when a tilt slides the view.
    constexpr float kReach = 10;
    return {{Vec2(-kReach), 0}, {Vec2(kReach), 0}};
}

void SwitchVeil::Draw(Painter& painter) {
    if (!material || color.a <= 0) return;
    const Rect area = painter.VisibleArea();
    const Vec2 shape{painter.TargetSize().x / painter.TargetSize().y, 1};
    const Vec2 centre = material->GetVector("_Centre");
    const Ring ring(material->GetFloat("_DissAmount"), centre, shape);

    // Polygons about the centre, in the material's units: the inner one within the circle, so
    // that all that changes lies outside it, and the outer ones around theirs.
    const float widen = 1 / std::cos(kPi / kSides);
    const float inner = InnerRadius(ring);
    const float outer = (ring.radius + Ring::kTorn + Ring::kOutside + kMargin) * widen;
    const float glow = (ring.radius + Ring::kTorn + Ring::kInside + kMargin) * widen;
    const float all = (glm::length(shape) + glm::length(centre * shape) + 1) * widen;
    std::vector<Vertex> vertices;
    const Vec2 pixels = painter.TargetSize();
    const auto add = [&](Vec2 offset) {
        // On whole pixels, where the device takes corners as they are given, so each pixel
        // gets the same place on the material as in one quad over the whole view.
        const Vec2 uv = glm::round((centre + offset / shape) * pixels) / pixels;
        vertices.push_back(
            {{area.min + uv * area.Size(), 0}, uv, Color{}});  // the material has no tint
    };
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        const Vec2 way{std::cos(angle), std::sin(angle)};
        for (const float radius : {std::max(inner, 0.f), outer, glow, all}) add(way * radius);
    }
    // Between the inner polygon and the next, the material works; beyond, it hides all, and past
    // the glow it shows only the old world's picture, which is cheaper drawn as it is. While the
    // inner one is a point, the first band is a fan.
    const TextureRef back = material->GetTexture("_BackTex");
    std::array<std::vector<Index>, 3> bands;
    for (Index side = 0; side < kSides; ++side) {
        const Index next = (side + 1) % kSides;
        for (Index band = 0; band < 3; ++band) {
            const Index a = side * 4 + band;
            const Index b = next * 4 + band;
            bands[band].insert(bands[band].end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    if (!back) bands[1].insert(bands[1].end(), bands[2].begin(), bands[2].end());
    painter.Draw(vertices, bands[0], {nullptr, material.get(), Blend::Alpha});
    painter.Draw(vertices, bands[1], {nullptr, material.get(), Blend::Opaque});
    if (back) painter.Draw(vertices, bands[2], {back.get(), nullptr, Blend::Opaque});
}

}  // namespace talvoro
