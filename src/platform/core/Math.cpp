/*
 * Works out the easing, angle and rotation helpers, taking and giving angles in degrees. `ToEuler`
 * reads its angles from the rotation's matrix in the order `FromEuler` applies them, so the two
 * undo each other up to equivalent angles.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace {

float Within360(float degrees) {
    // −90 becomes 270. A tiny negative angle can round to 360 itself, which the next line turns
    // into 0.
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. They may also run downwards: 2.5 between 10 and 0 gives
    // 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float value) {
    const float t = InverseLerp(a, b, value);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float AngleBetween(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference is −340, and the remainder makes it 20.
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The length of the forward axis along the ground is never negative, so x stays within a
    // quarter turn of level.
    const float level = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, level);
    // Looking straight up or down, heading and roll are one turn: it is all given to the heading.
    const bool upright = level > 1e-5f;
    const float y = upright ? std::atan2(m[2].x, m[2].z) : std::atan2(-m[0].z, m[0].x);
    const float z = upright ? std::atan2(m[0].y, m[1].y) : 0;
    return {Within360(Degrees(x)), Within360(Degrees(y)), Within360(Degrees(z))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `up` lies along `forward` their cross product vanishes, so another axis stands in:
    // `kUp`, or `kForward` if the view itself is near vertical.
    if (glm::dot(x, x) < 1e-10f) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign of `b` takes the
    // nearer of the two.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
