#pragma once

#include <array>

#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"

/// A rider faces +x, with y up and the left side at +z. Each bone's origin is its middle, and its axes are those of the
/// rider standing straight with the arms hanging. Hands belong to the lower arms, and feet hang on the lower legs.
NAMED_ENUM(Bone, Pelvis, Torso, Head, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, UpperLegR,
           LowerLegR);

/// The measures of every rider, in metres.
namespace RiderBuild {

inline constexpr float kTorso = 0.56f;  ///< from the middle of the pelvis to the neck
inline constexpr float kHeadRadius = 0.21f;
inline constexpr float kUpperArm = 0.33f;
inline constexpr float kLowerArm = 0.35f;  ///< to the middle of the fist
inline constexpr float kUpperLeg = 0.44f;
inline constexpr float kLowerLeg = 0.5f;       ///< to the sole
inline constexpr float kAnkle = 0.12f;         ///< above the sole
inline constexpr float kShoulderDrop = 0.08f;  ///< below the neck
inline constexpr float kShoulderOut = 0.23f;
inline constexpr float kHipOut = 0.12f;

/// Along its y axis.
float LengthOf(Bone bone);

}  // namespace RiderBuild

/// A posture, in the space of the object that holds the bones. By default the rider stands on its origin.
/// Pairs are left, then right; a limb that cannot reach its target points at it.
struct RiderPose {
    Vec3 pelvis{0, 0.92f, 0};
    Quat torso = kNoRotation;  ///< about the pelvis, which turns with it
    Quat head = kNoRotation;
    std::array<Vec3, 2> hands{{{0.08f, 0.76f, 0.33f}, {0.08f, 0.76f, -0.33f}}};
    std::array<Vec3, 2> feet{{{0, 0, 0.17f}, {0, 0, -0.17f}}};
    /// Which way the left elbow and knee point; the right ones mirror them.
    Vec3 elbows{-1, 0, 0.5f};
    Vec3 knees{1, 0, 0.2f};
};

/// The bones of one rider: objects named like them, side by side under one parent.
class RiderSkeleton {
public:
    RiderSkeleton() = default;
    explicit RiderSkeleton(SceneObject& parent);

    SceneObject& operator[](Bone bone) const { return *bones_[static_cast<int>(bone)]; }
    /// 0 is the left one. Its origin is the ankle.
    SceneObject& Foot(int side) const { return *feet_[side]; }
    void Pose(const RiderPose& pose) const;

private:
    void PoseLimb(Bone upper, Bone lower, Vec3 root, Vec3 target, Vec3 bend) const;

    std::vector<Ref<SceneObject>> bones_;
    std::array<Ref<SceneObject>, 2> feet_;
};
