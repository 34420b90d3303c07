/*
 * Drives a rig with the steps shared through Motorbike: the fixed step applies throttle and lean,
 * and the frame update poses the rider and handles flips and landings.
 */
#include "gameplay/BikeTest.h"

#include "framework/SoundManager.h"
#include "gameplay/LevelSetting.h"
#include "platform/core/Random.h"

using namespace ZorvGame::Ultilities;

void BikeTest::OnStart() {
    targetLookAt = Scenes::Find<LevelSetting>()->targetLookAt->Parent();
    audioSource = body->Object().Get<AudioSource>();
    PrepareRig();
}

void BikeTest::OnFixedUpdate() {
    PressFrontWheelDown(kFrontDownPull);
    LimitWheelSpin();
    if (!IsRidden()) return;
    ApplyThrottle();
    ApplyLean(kLeanMultiplier);
    HoldToSpline();
}

void BikeTest::OnUpdate() {
    CarryLookTarget();
    if (IsRidden()) {
        PoseHips(*this);
        MeasureJumpHeight();
        CountFlips();
        if (DetectLanding()) AnnounceLanding();
        UpdateEngineEffects();
    }
    audioSource->pitch = pitch;
}

// Counts the flips of one flight: the second adds a random voice, the others play just the flip
// sound, and having both wheels down starts the count anew.
void BikeTest::CountFlips() {
    constexpr SoundName kVoices[] = {SoundName::PlayerYell, SoundName::PlayerLaugh,   SoundName::PlayerEcited,
                                     SoundName::PlayerAha,  SoundName::PlayerAlright, SoundName::PlayerAwesome};
    if (CompletesFlip()) {
        PlayFlipSound();
        if (++spinCount == 2) SoundManager::Instance().PlaySound(kVoices[Random::Game().Index(std::size(kVoices))]);
    }
    if (isFrontWheelGrounded() && isRearWheelGrounded()) spinCount = 0;
}

void BikeTest::PerformCrash() {
    // `exchange` sets the flag and returns its old value, so only the first call throws the rider.
    if (!std::exchange(crashed, true)) ThrowRider(audioSource);
}
