#pragma once

#include "gameplay/Motorbike.h"
#include "platform/physics/Joint.h"
#include "platform/render/Material.h"

class MeshRenderer;
class SkinnedRenderer;

/// The player's bike. It obeys the controls while the race is on, keeps the race clock, pays for flips, and is the one
/// way out of a ride, whether by a crash or at the finish.
class BikeController : public Motorbike {
public:
    /// Newtons on the body while the gas is held, and forwards even in reverse.
    static constexpr float kGasPush = 25;
    // How far the rig gives, except during a lean tutorial.
    static constexpr HingeJoint::Limits kSwingArmLimits{-80, 40};
    static constexpr float kForkTravel = 0.25f;
    static constexpr float kHipsTravel = 1;

    float speedBoostTime = 0;  ///< seconds left of the running boost
    bool cantLean = false;

    /// Whether the body's inertia is `baseTensor` instead of its collider's.
    bool ignoreTensor = false;
    Vec3 baseTensor{1};
    Quat baseInertiaTensorRotation = kNoRotation;

    /// One entry for each rider, in the riders' order.
    std::vector<Ref<SceneObject>> character;
    std::vector<LeanData> allLeanData;
    std::vector<Ref<ConfigurableJoint>> hipCharacter;
    std::vector<Ref<SkinnedRenderer>> playerSkinMesh;
    LeanData playerLean;

    Ref<AudioSource> engineAudio, nitroAudio;
    Ref<ParticleSystem> nitroEffect;
    std::vector<Ref<MeshRenderer>> skinMeshs;  ///< the parts that take the skin
    std::vector<MaterialRef> bikeSkins;

    float initSpeed = 0;
    int lastVoiceIndex = 0;
    bool isBoosting = false;
    bool isVibrate = false;
    bool gassClick = false;

    /// Multiplies the lean torque: far stronger in a lean tutorial's slow motion.
    float SpeedLean() const;
    /// Sets `gassClick` for a moment.
    void GasClick();
    Routine IGasClick();
    /// Makes suspension and rider rigid for a lean tutorial, or frees them again.
    void LeanMotionSetup(bool slowMotion);
    /// Levels the bike, and ignores the lean controls until both wheels are down.
    void CantLean();
    /// A push of one second.
    void Boost();
    /// Does nothing while the level is being restarted or left.
    void PerformCrash() override;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void DressBike();
    void ChooseRider();

    void ObeyControls();
    void Coast();
    void LevelBody(float rate);

    void RunClock();
    void CountFlips();
    void PayFlip(bool turnedPositive);
    void PlayFlipVoice();
    void HandleLanding();

    Routine AllowLeanOnceLanded();
    Routine Push();
    Routine VibrateOnLanding();

    float usualSpinLimit_ = 0;  ///< the body's, outside a lean tutorial
};
