#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class Collider;
class SceneObject;
struct Contact;

/// One behaviour of a scene object. Made by `SceneObject::Add`; its constructor must not touch the object.
class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *object_; }

    /// The component's own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: switched on, on an active object.
    bool IsLive() const { return live_; }

    /// Removes the component at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` to its first wait. It stops when the object is deactivated or the component destroyed, not when
    /// the component alone is switched off. On an inactive object nothing starts.
    RoutineHandle Start(Routine routine);
    /// Calls `action` after a delay, as a routine of this component.
    RoutineHandle After(double seconds, Action action, bool realTime = false);
    void StopAllRoutines();

    // The platform calls what follows; a component overrides what it needs, usually in private.

    /// Once, when the object is first active and its scene or template has been built whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnTriggerEnter(const Collider& /*other*/) {}
    virtual void OnTriggerStay(const Collider& /*other*/) {}
    virtual void OnTriggerExit(const Collider& /*other*/) {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend struct RunningRoutine;

    enum Updates : unsigned { kFixed = 1, kFrame = 2, kLate = 4 };

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    unsigned updates_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
};
