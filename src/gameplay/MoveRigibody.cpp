/*
 * Moves a kinematic body by one small displacement or turn per physics step until the requested
 * time is used up. `Move` raises the start event and launches the routine, which starts the looped
 * sound, steps the body, and then stops the sound and raises the done event. A shared count of
 * playing loops lets both the routine and `OnDisable` stop them without stopping one twice.
 */
#include "gameplay/MoveRigibody.h"

#include "framework/SoundManager.h"
#include "platform/physics/Body.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr double kRoundingError = 1e-5;  // seconds: not worth one more step

}  // namespace

void MoveRigibody::OnCreate() {
    m_Rigidbody = Object().Get<RigidBody>();
}

// The loop belongs to the sound manager, and would otherwise outlive a level that is left in mid-move.
void MoveRigibody::OnDisable() {
    while (soundsPlaying_ > 0) StopSound();
}

void MoveRigibody::Move(float time) {
    onStartMove();
    Start(Travel(time));
}

Routine MoveRigibody::Travel(float seconds) {
    if (sound) {
        SoundManager::Instance().PlaySound3D(sound, AudioSetting::Loop, Object().Position(), 1, 50, 100, true);
        // A count rather than a flag, because moves can overlap and each starts its own loop.
        ++soundsPlaying_;
    }
    // Repeated subtraction can leave a tiny remainder, which would cost an extra step without the
    // tolerance. A real remainder gets a whole step: 0.05 s at 0.02 s a step makes three.
    for (double left = seconds; left > kRoundingError;) {
        left -= Time::FixedStep();
        Step(Time::FixedStep());
        co_await NextFixedStep();
    }
    if (soundsPlaying_ > 0) StopSound();
    onDoneMove();
}

void MoveRigibody::Step(float seconds) {
    RigidBody& body = *m_Rigidbody;
    const auto slide = [&](Vec3 direction) { body.MovePosition(body.Position() + direction * moveSpeed * seconds); };
    const auto turn = [&](Vec3 axis) {
        const float leftwards = rotateDirection == ROTATEDIRECTION::Left ? rotateSpeed : -rotateSpeed;
        // Multiplying on the right turns the body about its own axes; 60 degrees a second over
        // 0.02 s is 1.2 degrees.
        body.MoveRotation(body.Rotation() * AngleAxis(leftwards * seconds, axis));
    };
    switch (moveType) {
        case MOVETYPE::PosX: return slide(kRight);
        case MOVETYPE::PosY: return slide(kUp);
        case MOVETYPE::PosZ: return slide(kForward);
        case MOVETYPE::CustomDirection: return slide(customDirection);
        case MOVETYPE::RotZ: return turn(kForward);
        case MOVETYPE::RotX: return turn(-kRight);
    }
}

void MoveRigibody::StopSound() {
    --soundsPlaying_;
    SoundManager::Instance().StopSound(sound);
}
