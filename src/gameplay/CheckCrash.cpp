/*
 * Decides when a touch by one of the bike's parts ends the ride. The shared sensor handles two
 * cases: a lasting contact, timed in `currentTime` from stay to exit, and a first touch of a
 * finish collider. The subclasses find their own kind of bike, and `CheckCrash` filters contacts
 * before handing them on to the shared code.
 */
#include "gameplay/CheckCrash.h"

#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/BikeTest.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kAudibleHit = 6;  ///< m/s

bool IsWorld(const Contact& contact) {
    return !Layers::IsBikeOrRider(contact.other.Object().GetLayer());
}

bool IsFinishCollider(const Contact& contact) {
    return contact.other.Object().tag == Tags::kFinishCrash;
}

}  // namespace

void CrashSensor::OnCollisionEnter(const Contact& contact) {
    if (crashType == CRASHTYPE::Finish && IsFinishCollider(contact) && IsWorld(contact)) Bike().PerformCrash();
}

void CrashSensor::OnCollisionStay(const Contact& contact) {
    // With the default 0.5 s, two touches of 0.3 s with a gap between them do not crash the bike,
    // because the exit sets the timer back to zero.
    if (crashType != CRASHTYPE::Normal || Bike().crashed) return;
    currentTime += Time::Delta();
    if (currentTime >= timeToKill && IsWorld(contact)) Bike().PerformCrash();
}

void CrashSensor::OnCollisionExit(const Contact&) {
    if (crashType == CRASHTYPE::Normal && !Bike().crashed) currentTime = 0;
}

// Needs a `BikeController` above this object, as the result is dereferenced unchecked.
Motorbike& CheckCrash::Bike() const {
    return *Object().GetInParent<BikeController>();
}

void CheckCrash::OnCollisionEnter(const Contact& contact) {
    if (isBody && GameManager::Instance().finish && contact.relativeSpeed > kAudibleHit) {
        SoundManager::Instance().PlaySound3D(SoundName::BodyHit, AudioSetting::Default, Object().Position(), 1, 10, 500,
                                             false);
    }
    CrashSensor::OnCollisionEnter(contact);
}

void CheckCrash::OnCollisionStay(const Contact& contact) {
    // An early return leaves `currentTime` as it stands; it neither grows nor resets.
    if (GameManager::Instance().finish || contact.other.Object().tag == Tags::kNoCollison) return;
    CrashSensor::OnCollisionStay(contact);
}

Motorbike& CheckCrashTest::Bike() const {
    return *Object().GetInParent<BikeTest>();
}

void CheckCrashBody::OnCollisionEnter(const Contact& contact) {
    if (IsFinishCollider(contact) && GameManager::Instance().finish) {
        LevelManager::Instance().currentBikeController->PerformCrash();
    }
}
