#pragma once

#include "gameplay/LevelEnums.h"
#include "platform/audio/Audio.h"

enum class CHECKCOLLIDE { None, Tag, Layer, TagAndLayer, Name };

/// One rule of `OnCollision`: a filter on the other object, and the sound and event of a contact that passes it.
struct CollisionObject {
    Binding onCollision;
    /// Raised whenever the bike lets go, whatever the filter and the game's status.
    Binding onBikeStopCollision;
    AudioClip sound;
    bool playWhenHitWithForce = false;
    float forceThreshold = 0;  ///< metres a second
    bool randomPitchSound = false;
    float fromRandomPitchValue = 0, toRandomPitchValue = 0;
    TRIGGERCYCLE trigerCycle = TRIGGERCYCLE::Once;
    CHECKCOLLIDE checkType = CHECKCOLLIDE::None;
    std::string collideTag;
    LayerMask collideLayer;
    std::string nameCollision;
    bool doneCheck = false;  ///< a `Once` rule has fired
};

/// Answers its object's collisions with sounds and events, during the race and after the finish.
class OnCollision : public Component {
public:
    std::vector<CollisionObject> collisionObjects;

private:
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
};
