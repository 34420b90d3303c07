#pragma once

#include "platform/core/Math.h"

/// Products, component by component.
namespace VectorExtend {

inline Vec2 Multi(Vec2 a, Vec2 b) {
    return a * b;
}
inline Vec3 Multi(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 Multi(Vec3 a, float x, float y, float z) {
    return a * Vec3(x, y, z);
}

}  // namespace VectorExtend
