#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace talvoro {

// x is right, y is up, and the camera looks along +z. Angles are in degrees, anticlockwise.
// GLM leaves a vector without an initialiser undefined, so always write `Vec3 v{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Straight (not premultiplied) colour; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    bool operator==(const Rect&) const = default;
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// An axis-aligned box.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// Interpolation clamps its factor.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

// How far along a span of `duration` the time `elapsed` is; an empty span is over at once.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float gap = glm::distance(from, to);
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

// The vector at length 1, or zero when it is too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V{};
}

// The same angle, from 0 to below 360.
inline float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

// The shortest turn from one angle to another, from -180 to below 180.
inline float AngleDelta(float from, float to) {
    return WrapAngle(to - from + 180) - 180;
}

// The unsigned angle between two directions; 0 when either is zero.
inline float AngleBetween(Vec2 a, Vec2 b) {
    if (a == Vec2{} || b == Vec2{}) return 0;
    return Degrees(std::atan2(std::abs(a.x * b.y - a.y * b.x), glm::dot(a, b)));
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace talvoro
