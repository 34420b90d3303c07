/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/scene/SceneObject.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    // The engine's quaternion is built with w first, Bullet's with w last.
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A placement without scale.
struct BodyPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    // Scaled parents can leave a rotation off unit length, which Bullet needs.
    static BodyPose Of(const SceneObject& object) { return {object.Position(), glm::normalize(object.Rotation())}; }
    static BodyPose Of(const btTransform& transform) {
        return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
    }
    btTransform Transform() const { return btTransform(ToBullet(rotation), ToBullet(position)); }
    BodyPose Towards(const BodyPose& to, float t) const {
        // Returns the end pose exactly, so that later comparisons with == are not upset by
        // rounding.
        if (t == 1) return to;
        return {Lerp(position, to.position, t), Nlerp(rotation, to.rotation, t)};
    }
    bool operator==(const BodyPose&) const = default;
};
