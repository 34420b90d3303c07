#pragma once

#include "platform/audio/Audio.h"

class RigidBody;

enum class MOVETYPE { PosX, PosY, PosZ, RotZ, RotX, CustomDirection };
enum class ROTATEDIRECTION { Right, Left };

/// Slides or turns the kinematic body of its object for a while: a lift, a crane's load, a drawbridge.
class MoveRigibody : public Component {
public:
    MOVETYPE moveType = MOVETYPE::PosX;
    float moveSpeed = 10;  ///< metres a second, along the world's axes
    ROTATEDIRECTION rotateDirection = ROTATEDIRECTION::Right;
    float rotateSpeed = 60;   ///< degrees a second, about its own axes
    Vec3 customDirection{0};  ///< its length scales the speed
    AudioClip sound;          ///< looped while it moves
    Binding onStartMove, onDoneMove;
    Ref<RigidBody> m_Rigidbody;

    /// Moves for that many seconds, starting at once. Each call is a move of its own.
    void Move(float time);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Travel(float seconds);
    void Step(float seconds);
    void StopSound();

    int soundsPlaying_ = 0;
};
