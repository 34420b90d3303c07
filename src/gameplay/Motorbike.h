#pragma once

#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"

class AudioSource;
class ConfigurableJoint;
class ParticleSystem;
class Wheels;
struct ParticleSettings;

/// Target positions of a rider's hips joint.
struct LeanData {
    Vec3 leanBackwardTargetPosition{0};  ///< while leaning right
    Vec3 leanForwardTargetPosition{0};   ///< while leaning left
    Vec3 leanNormalTargetPosition{0};
};

/// What `BikeController` and its older twin `BikeTest` have in common: a rig of five bodies, held to the vertical plane
/// of a spline and driven by four controls. The body travels along its right axis and pitches about its forward axis.
class Motorbike : public Component {
public:
    static constexpr float kLeanMultiplier = 100;

    bool isControllable = true;
    /// The wheels' top spin in radians a second, and the gas torque.
    float speed = 60;
    /// These two multiply the lean torque.
    float groundedWeightFactor = 20;
    float wheelieStrength = 15;
    float accelerationTime = 0;  ///< seconds for the throttle to open
    float shakeValue = 0;        ///< strength of the last landing, 0 to 1
    int spinCount = 0;
    float highestDitanceOnGround = 0;  ///< since the last landing
    bool isAutoBalance = false;

    Ref<RigidBody> body, frontWheel, rearWheel, frontFork, rearFork;
    Ref<Wheels> rearCheck, frontCheck;
    Ref<ConfigurableJoint> hips;
    LayerMask groundLayer;  ///< what the height of a jump is measured from
    float leanSpeed = 2;    ///< of the rider's change of pose
    float pitch = 0;        ///< of the engine's sound

    /// The controls. Reverse is `accelerate` and `brake` together.
    bool accelerate = false, brake = false, left = false, right = false;
    bool nitro = false;
    bool isAccelerometer = false;
    bool crashed = false;

    Ref<ParticleSystem> smokeWheelEffect, exhaustEffect;
    Vec3 _previousRight{0};
    float _angle = 0;  ///< degrees turned towards the next flip
    bool doneShake = false;
    /// Raised on each landing with its strength.
    Event<float> OnShake;
    float acceleration = 0;  ///< the throttle, 0 to 1

    Ref<Spline> spline;
    Ref<SceneObject> targetLookAt;  ///< carried along with the body, for the cameras
    SplineSample sampleBody, sampleRearWheel, sampleFrontWheel, sampleFrontFork, sampleRearFork;
    RayHit groundHit;

    bool isFrontWheelGrounded() const;
    bool isRearWheelGrounded() const;
    bool isGrounded() const { return isFrontWheelGrounded() || isRearWheelGrounded(); }
    /// 0 at the spline's start, 1 at its end.
    float PlayerPosOnSpline() const { return sampleBody.percent; }
    ParticleSettings& smokeMain() const;
    ParticleSettings& exhaustMain() const;

    /// Test controls for a desktop: W gas, Space reverse, Q and E lean, left Shift nitro.
    void KeyboardControl();
    /// Ends the ride. Only the first call counts.
    virtual void PerformCrash() = 0;

protected:
    static constexpr float kFrontDownPull = 15;  ///< m/s²

    bool IsRidden() const { return isControllable && !crashed; }
    void PrepareRig();

    // The physics step.

    void LimitWheelSpin();
    void ApplyThrottle();
    /// False when neither lean is held.
    bool ApplyLean(float multiplier);
    void PressFrontWheelDown(float pull);
    void HoldToSpline();

    // The frame.

    void CarryLookTarget();
    void PoseHips(const LeanData& poses);
    void MeasureJumpHeight();
    /// Adds the frame's turn to `_angle`. True when that completes a flip, which is then taken off.
    bool CompletesFlip();
    /// True once for each landing, having set `shakeValue`.
    bool DetectLanding();
    void AnnounceLanding();
    void UpdateEngineEffects();
    void PlayFlipSound() const;

    /// Silences the engine and sets the rider loose.
    void ThrowRider(Ref<AudioSource> engine);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};
