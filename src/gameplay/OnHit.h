#pragma once

#include "platform/scene/Component.h"

class AudioSource;

/// Breaks loose whatever body it strikes.
class OnHitBreakableObject : public Component {
public:
    Ref<AudioSource> clip;  ///< switched on at a hit, unless `hasPlay`
    bool hasPlay = false;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// Raises its event the first time that anything enters its trigger.
class OnHitObject : public Component {
public:
    bool doneTrigger = false;
    Binding onTrigger;

private:
    void OnTriggerEnter(const Collider& other) override;
};

/// Crashes the bike at a touch.
class OnKill : public Component {
    void OnCollisionEnter(const Contact& contact) override;
};
