/*
 * Animates scale, reads rotation and handles children. The scale calls build a complete goal
 * vector and hand it to ScaleTo; axes they don't name keep the value read at the call.
 * RecycleChild empties an object into the pool.
 */
#include "Base/TransformExtend.h"

#include "Base/ObjectPool.h"
#include "platform/tween/Tween.h"

namespace TransformExtend {
namespace {

void ScaleTo(SceneObject& rect, Vec3 scale, float duration, Action done, Ease ease) {
    Tweens::Scale(rect, scale, duration).SetEase(ease).OnComplete(std::move(done));
}

}  // namespace

void DOLocalScaleX(SceneObject& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
    ScaleTo(rect, WithAxis(rect.LocalScale(), 0, endvalue), duration, std::move(actionOnDone), ease);
}

void DOLocalScaleY(SceneObject& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
    ScaleTo(rect, WithAxis(rect.LocalScale(), 1, endvalue), duration, std::move(actionOnDone), ease);
}

void DOLocalScale(SceneObject& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
    ScaleTo(rect, {endvalue, endvalue, GetScaleZ(rect)}, duration, std::move(actionOnDone), ease);
}

Vec3 GetLocalRotation(const SceneObject& t) {
    const Vec3 angles = t.LocalEuler();
    // 350 becomes −10, while exactly 180 stays. x and y are not folded.
    return angles.z > 180 ? WithAxis(angles, 2, angles.z - 360) : angles;
}

std::vector<Ref<SceneObject>> GetChilds(const SceneObject& t) {
    // A copy, so callers can move or destroy children while they walk it.
    return {t.Children().begin(), t.Children().end()};
}

SceneObject& RecycleChild(SceneObject& t) {
    // Runs backwards because recycling a pooled child detaches it, which would shift the indices
    // of those after it.
    for (int index = t.ChildCount() - 1; index >= 0; --index) Base::ObjectPoolExtensions::Recycle(t.Child(index));
    return t;
}

}  // namespace TransformExtend
