/*
 * Reads and writes an object's scale, position and rotation, whole or by single axis. The
 * single-axis setters read the present vector, swap one component through WithAxis and write it
 * all back, so the other two axes keep their values. Position and rotation come in two kinds:
 * names with Local are relative to the parent, the others to the world. Scale is local under
 * either name.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

/// Shorthands for an object's placement. Angles are Euler degrees.
namespace TransformExtend {

// Works on its own copy, so the argument is untouched: {1, 2, 3} with axis 1 and value 9 gives {1,
// 9, 3}. `axis` must be 0, 1 or 2; it is not checked.
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Sets z as well, unlike DOLocalScale, which leaves z as it is.
inline void SetScale(SceneObject& t, float scale) {
    t.SetLocalScale(Vec3(scale));
}
inline void SetScale(SceneObject& t, Vec3 value) {
    t.SetLocalScale(value);
}
inline void SetScale(SceneObject& t, float x, float y, float z) {
    t.SetLocalScale({x, y, z});
}
inline void SetScaleX(SceneObject& t, float x) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 0, x));
}
inline void SetScaleY(SceneObject& t, float y) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 1, y));
}
inline void SetScaleZ(SceneObject& t, float z) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 2, z));
}
inline float GetScaleX(const SceneObject& t) {
    return t.LocalScale().x;
}
inline float GetScaleY(const SceneObject& t) {
    return t.LocalScale().y;
}
inline float GetScaleZ(const SceneObject& t) {
    return t.LocalScale().z;
}
// The same as SetScale, which also writes the local scale; a parent's scale still multiplies the
// result.
inline void SetLocalScale(SceneObject& rect, float scale) {
    SetScale(rect, scale);
}
inline void SetLocalScale(SceneObject& rect, Vec3 scale) {
    SetScale(rect, scale);
}

// The goal covers all three axes, with y and z as they are at the call. Run together with
// DOLocalScaleY on one object, the two pull towards different goals; to change both axes to one
// value, use DOLocalScale.
void DOLocalScaleX(SceneObject& rect, float endvalue, float duration, Action actionOnDone = {},
                   Ease ease = kDefaultEase);
void DOLocalScaleY(SceneObject& rect, float endvalue, float duration, Action actionOnDone = {},
                   Ease ease = kDefaultEase);
/// Scales x and y.
void DOLocalScale(SceneObject& rect, float endvalue, float duration, Action actionOnDone = {},
                  Ease ease = kDefaultEase);

inline float GetPosX(const SceneObject& t) {
    return t.Position().x;
}
inline float GetPosY(const SceneObject& t) {
    return t.Position().y;
}
inline float GetPosZ(const SceneObject& t) {
    return t.Position().z;
}
inline void SetPosition(SceneObject& t, Vec3 value) {
    t.SetPosition(value);
}
inline void SetPosition(SceneObject& t, float x, float y, float z) {
    t.SetPosition({x, y, z});
}
// Under an unturned, unscaled parent at x 10, setting 12 here leaves a local x of 2.
inline void SetX(SceneObject& t, float x) {
    t.SetPosition(WithAxis(t.Position(), 0, x));
}
inline void SetY(SceneObject& t, float y) {
    t.SetPosition(WithAxis(t.Position(), 1, y));
}
inline void SetZ(SceneObject& t, float z) {
    t.SetPosition(WithAxis(t.Position(), 2, z));
}

inline float GetLocalPosX(const SceneObject& t) {
    return t.LocalPosition().x;
}
inline float GetLocalPosY(const SceneObject& t) {
    return t.LocalPosition().y;
}
inline float GetLocalPosZ(const SceneObject& t) {
    return t.LocalPosition().z;
}
inline void SetLocalPosition(SceneObject& t, Vec3 value) {
    t.SetLocalPosition(value);
}
inline void SetLocalPosition(SceneObject& t, float x, float y, float z) {
    t.SetLocalPosition({x, y, z});
}
// Measured from the parent: 2 under an unturned, unscaled parent at x 10 puts the object at world
// x 12.
inline void SetLocalX(SceneObject& t, float x) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 0, x));
}
inline void SetLocalY(SceneObject& t, float y) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 1, y));
}
inline void SetLocalZ(SceneObject& t, float z) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 2, z));
}
// Moves along the parent's axis, not the object's own. The step is applied whole at each call, so
// movement per frame has to be scaled by the frame time beforehand.
inline void AddLocalX(SceneObject& t, float x) {
    SetLocalX(t, GetLocalPosX(t) + x);
}
inline void AddLocalY(SceneObject& t, float y) {
    SetLocalY(t, GetLocalPosY(t) + y);
}
inline void AddLocalZ(SceneObject& t, float z) {
    SetLocalZ(t, GetLocalPosZ(t) + z);
}

inline Vec3 GetRotation(const SceneObject& t) {
    return t.Euler();
}
/// With z from −180 to 180.
Vec3 GetLocalRotation(const SceneObject& t);
inline float GetRotation2D(const SceneObject& t) {
    return t.Euler().z;
}
// Not folded as in GetLocalRotation: where the angle reads 350, that one gives −10 and this one
// 350. Mind this when comparing angles.
inline float GetLocalRotation2D(const SceneObject& t) {
    return t.LocalEuler().z;
}
inline void SetRotation(SceneObject& t, Vec3 angles) {
    t.SetEuler(angles);
}
inline void SetLocalRotation(SceneObject& t, Vec3 angles) {
    t.SetLocalEuler(angles);
}
// Turns the object in the plane of the screen of a 2D scene; x and y are written back as they were
// read.
inline void SetRotation2D(SceneObject& t, float angle) {
    t.SetEuler(WithAxis(t.Euler(), 2, angle));
}
inline void SetLocalRotation2D(SceneObject& t, float angle) {
    t.SetLocalEuler(WithAxis(t.LocalEuler(), 2, angle));
}

/// Of the object and all below it.
inline void SetLayer(SceneObject& t, Layer layer) {
    // The `true` is what carries the layer down to the descendants.
    t.SetLayer(layer, true);
}
std::vector<Ref<SceneObject>> GetChilds(const SceneObject& t);
/// Hands every child to the object pool, the last first.
SceneObject& RecycleChild(SceneObject& t);
// Children that came from the pool are switched off and kept, so references to them stay valid and
// may later show a reused object; others are destroyed. Returns `t` for chaining.
inline SceneObject& ClearChild(SceneObject& t) {
    return RecycleChild(t);
}

}  // namespace TransformExtend
