/*
 * Turns the bike's controls into torques, keeps its five bodies on the spline, and derives sound,
 * smoke, rider pose, flips and landings from their motion. The physics half sets wheel spin,
 * throttle and lean, then corrects the parts against fresh spline samples. The frame half reads
 * the result and carries state from call to call: the last right axis and angle for flips, the
 * highest point and the last ground contact for landings. `PrepareRig` has to run before the first
 * flip is measured.
 */
#include "gameplay/Motorbike.h"

#include "framework/SoundManager.h"
#include "gameplay/TagsAndLayers.h"
#include "gameplay/Wheels.h"
#include "platform/input/Input.h"
#include "platform/physics/Joint.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kNitroSpeed = 50;
constexpr float kReverseShare = 0.5f;  ///< of the gas torque
constexpr float kLeanWheelTorque = 10;
constexpr float kHeightRay = 15;       ///< metres
constexpr float kHardestLanding = 10;  ///< metres of height that shake in full
constexpr float kIdlePitch = 0.5f;
constexpr float kGasPitch = 1.2f;
constexpr float kHighestPitch = 1.8f;
constexpr float kHeardUpTo = 500;  ///< metres

/// A turn about the part's own axle, given over one step.
void Twist(RigidBody& part, float torque) {
    // Scaling by the step makes the turn gained in a second independent of the step's length: a
    // torque of 60 over 0.02 s gives 1.2.
    part.AddTorqueImpulse(part.Object().Forward() * torque * Time::FixedStep());
}

void FaceAlong(SceneObject& part, const SplineSample& sample) {
    // The bike travels along its right axis, hence the quarter turn: a track heading of 90 gives a
    // yaw of 0. The x angle is zeroed, and z, the bike's pitch, stays with the physics.
    part.SetEuler({0, ToEuler(sample.Rotation()).y - 90, part.Euler().z});
}

void PinTo(SceneObject& part, const SplineSample& sample) {
    FaceAlong(part, sample);
    // Only x and z are drawn on to the spline. Height is kept, or the bike could neither jump nor
    // fall.
    part.SetPosition({sample.position.x, part.Position().y, sample.position.z});
}

template <class Kind>
void DestroyAllUnder(const SceneObject& root) {
    for (const Ref<Kind>& component : root.GetAllInChildren<Kind>()) component->Destroy();
}

}  // namespace

bool Motorbike::isFrontWheelGrounded() const {
    return frontCheck->isGrounded;
}

bool Motorbike::isRearWheelGrounded() const {
    return rearCheck->isGrounded;
}

ParticleSettings& Motorbike::smokeMain() const {
    return smokeWheelEffect->settings;
}

ParticleSettings& Motorbike::exhaustMain() const {
    return exhaustEffect->settings;
}

void Motorbike::KeyboardControl() {
    brake = Input::IsKeyDown(Key::Space);
    // Reverse needs `accelerate` too, because `ApplyThrottle` gives no torque without it.
    accelerate = brake || Input::IsKeyDown(Key::W);
    right = Input::IsKeyDown(Key::E);
    // E wins when both keys are held, so the two leans are never set together here.
    left = !right && Input::IsKeyDown(Key::Q);
    nitro = Input::IsKeyDown(Key::LeftShift);
}

void Motorbike::OnEnable() {
    Input::SetMultiTouch(true);
}

void Motorbike::OnDisable() {
    Input::SetMultiTouch(false);
}

/// The wheels and forks keep their momentum, so this damps the bike's turning rather than ending it.
void Motorbike::OnLateUpdate() {
    body->SetAngularVelocity(Vec3(0));
}

void Motorbike::PrepareRig() {
    // Gives `CompletesFlip` a real direction to measure its first turn from.
    _previousRight = body->Object().Right();
    for (const Ref<RigidBody>& wheel : {frontWheel, rearWheel}) {
        Physics::IgnoreCollision(*wheel->Object().Get<Collider>(), *body->Object().Get<Collider>());
    }
    LimitWheelSpin();
}

void Motorbike::LimitWheelSpin() {
    // This cap, not the torque, bounds the wheels' spin: 60 by default, 110 with nitro. It has to
    // be set again whenever `speed` or `nitro` changes.
    frontWheel->maxAngularVelocity = rearWheel->maxAngularVelocity = speed + (nitro ? kNitroSpeed : 0);
}

void Motorbike::ApplyThrottle() {
    if (accelerate) {
        // Negative torque drives forwards. At a speed of 60 that is -60, or -110 with nitro, while
        // reverse gives +30 and ignores nitro.
        const float torque = brake ? speed * kReverseShare : -speed - (nitro ? kNitroSpeed : 0);
        Twist(*rearWheel, torque * acceleration);
    }
    // The throttle moves after the torque is given, so the first step from rest adds none. With an
    // `accelerationTime` of 0.5 and steps of 0.02 s it opens in 25 steps; with 0 the change is
    // infinite and the clamp takes it straight to 1 or 0.
    const float change = Time::FixedStep() / accelerationTime;
    acceleration = Clamp01(acceleration + (accelerate ? change : -change));
}

bool Motorbike::ApplyLean(float multiplier) {
    if (!left && !right) return false;
    const float direction = left ? 1 : -1;
    // With the default factors and `kLeanMultiplier` this is 20 * 15 * 100 = 30000, positive for
    // left and negative for right.
    Twist(*body, direction * groundedWeightFactor * wheelieStrength * multiplier);
    // A left lean turns the rear wheel against the body and a right lean the front one, but only
    // while that wheel touches the ground.
    if (left ? isRearWheelGrounded() : isFrontWheelGrounded()) {
        Twist(left ? *rearWheel : *frontWheel, -direction * kLeanWheelTorque);
    }
    return true;
}

void Motorbike::PressFrontWheelDown(float pull) {
    // Multiplying by the mass makes `pull` an acceleration, the same for a wheel of any weight.
    frontWheel->AddForce(-kUp * frontWheel->Mass() * pull);
}

void Motorbike::HoldToSpline() {
    // All five parts are sampled before the first is moved, so no sample depends on a correction
    // made here.
    sampleBody = spline->Project(body->Position());
    sampleRearWheel = spline->Project(rearWheel->Position());
    sampleFrontWheel = spline->Project(frontWheel->Position());
    sampleRearFork = spline->Project(rearFork->Position());
    sampleFrontFork = spline->Project(frontFork->Position());

    PinTo(body->Object(), sampleBody);
    PinTo(rearFork->Object(), sampleRearFork);
    PinTo(frontFork->Object(), sampleFrontFork);
    // The wheels are only turned; their positions are left as they are.
    FaceAlong(rearWheel->Object(), sampleRearWheel);
    FaceAlong(frontWheel->Object(), sampleFrontWheel);
}

void Motorbike::CarryLookTarget() {
    // The object's pose, which lies between steps: the simulated one would make the camera judder.
    targetLookAt->SetPosition(body->Object().Position());
    // Only the heading is passed on, so the cameras do not pitch with the bike through wheelies
    // and flips.
    targetLookAt->SetEuler({0, body->Object().Euler().y, 0});
}

void Motorbike::PoseHips(const LeanData& poses) {
    const Vec3 target = right  ? poses.leanBackwardTargetPosition
                        : left ? poses.leanForwardTargetPosition
                               : poses.leanNormalTargetPosition;
    // Covers a share of the remaining way each frame: at a `leanSpeed` of 2 and a frame of 0.02 s,
    // 8 percent. The pose therefore eases in and slows as it nears the target.
    hips->targetPosition = Lerp(hips->targetPosition, target, leanSpeed * Time::Delta() * 2);
}

void Motorbike::MeasureJumpHeight() {
    const std::optional<RayHit> hit = Physics::Raycast(body->Position(), -kUp, kHeightRay, groundLayer);
    groundHit = hit.value_or(RayHit{});
    // The peak only grows here; `DetectLanding` takes it and starts again from 0.
    highestDitanceOnGround = std::max(highestDitanceOnGround, groundHit.distance);
}

bool Motorbike::CompletesFlip() {
    const Vec3 now = body->Object().Right();
    // Turns are signed and measured in the world's x-y plane, so rocking back undoes progress
    // towards a flip.
    _angle += SignedAngle(Vec2(_previousRight), Vec2(now));
    _previousRight = now;
    if (std::abs(_angle) < 360) return false;
    // Keeps the excess for the next flip, in either direction: 365 becomes 5, and -362 becomes -2.
    _angle -= std::copysign(360.0f, _angle);
    return true;
}

bool Motorbike::DetectLanding() {
    // `doneShake` holds the contact seen by the previous call, so only the change from air to
    // ground counts. Both wheels must leave the ground before another landing can follow.
    const bool landed = isGrounded() && !doneShake;
    doneShake = isGrounded();
    // A peak of 4 metres gives 0.4, and 10 or more gives 1. The exchange clears the peak for the
    // next jump.
    if (landed) shakeValue = Clamp01(std::exchange(highestDitanceOnGround, 0.0f) / kHardestLanding);
    return landed;
}

void Motorbike::AnnounceLanding() {
    SoundManager::Instance().PlaySound3D(SoundName::BikeImpactWood, AudioSetting::Default, body->Position(), shakeValue,
                                         6, kHeardUpTo, true);
    OnShake(shakeValue);
}

void Motorbike::UpdateEngineEffects() {
    if (accelerate) {
        const Vec3 spin = rearWheel->AngularVelocity();
        // Rises with the square of the wheel's spin. At a speed of 60 and a frame of 0.02 s, a
        // spin of 10 gives about 1.07, while 60 would give 3.4 and is held at 1.2.
        pitch = std::clamp(1 + 2 * Time::Delta() * glm::dot(spin, spin) / speed, kIdlePitch, kGasPitch);
    } else {
        // Off the gas the pitch sinks by 1 a second, so 1.2 takes 0.7 s to reach idle.
        pitch = std::clamp(pitch - Time::Delta(), kIdlePitch, kHighestPitch);
    }
    // Smoke needs driven contact with the ground, in reverse too; the exhaust blows only on
    // forward gas.
    smokeMain().startSize = accelerate && isRearWheelGrounded() ? 1 : 0;
    exhaustMain().startSpeed = accelerate && !brake ? 1 : 0;
}

void Motorbike::PlayFlipSound() const {
    SoundManager::Instance().PlaySound3D(SoundName::Coin, AudioSetting::Default, body->Position(), 1, 10, kHeardUpTo,
                                         false);
}

void Motorbike::ThrowRider(Ref<AudioSource> engine) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.FadeOutAudio(engine);
    sounds.PlaySound3D(SoundName::PlayerHit, AudioSetting::Default, body->Position(), 1, 10, kHeardUpTo, true);
    exhaustMain().startSpeed = 0;
    smokeMain().startSize = 0;

    const SceneObject& rider = *hips->Object().Parent();
    // `hips` is itself one of these joints, so `PoseHips` must not be called after this.
    DestroyAllUnder<ConfigurableJoint>(rider);
    DestroyAllUnder<HingeJoint>(rider);
    body->SetConstraints(Freeze::None);
    // These switches cover whole layers, not just this bike, and hold until they are set again.
    Physics::IgnoreLayerCollision(Layers::kRagdoll, Layers::kRagdoll, false);
    Physics::IgnoreLayerCollision(Layers::kMotorcycle, Layers::kRagdoll, false);
}
