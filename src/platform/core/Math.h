#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

// Metres, seconds, degrees. x is right, y up, z forward.

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< constructed as (w, x, y, z)
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` to `b`, with `t` held within 0 to 1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, held within 0 to 1.
float InverseLerp(float a, float b, float value);
/// Rises from 0 at `a` to 1 at `b` with a level start and end.
float SmoothStep(float a, float b, float value);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, −180 to 180.
float AngleBetween(float fromDegrees, float toDegrees);
/// The turn between two directions in the plane, counter-clockwise positive; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle within 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Normalised linear interpolation the short way round, with `t` held within 0 to 1.
Quat Nlerp(Quat a, Quat b, float t);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

/// A colour as a painter picks it: sRGB, 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

/// An upright rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};
