#pragma once

#include "platform/audio/Audio.h"

class RigidBody;

/// Whether the parts go one after another, or all at once.
enum class BREAKTYPE { Slow, Instance };

/// Lets a platform's parts fall when the bike or its rider enters its trigger.
class OnPlatformFalling : public Component {
public:
    bool isDone = false;
    bool noColission = false;  ///< falling parts pass through the bike
    AudioClip sound;
    BREAKTYPE breakType = BREAKTYPE::Slow;
    std::vector<Ref<RigidBody>> rbs;  ///< kinematic until they fall, in that order

    /// For building a level: gives the object's box trigger the size that suits `breakType`.
    void BreakType();

private:
    void OnTriggerEnter(const Collider& other) override;
    Routine ReleaseParts();
};
