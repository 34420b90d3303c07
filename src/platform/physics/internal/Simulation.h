#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "platform/physics/internal/SimulatedCollider.h"
#include "platform/physics/internal/TouchLog.h"

struct SimulatedJoint;

/// The run's world of bodies, colliders and joints. Components only note that they have changed; it catches up with
/// them before each step and each query. Nothing in it is ordered by address, so that a run repeats exactly.
class Simulation {
public:
    static Simulation& Get();
    Simulation();
    ~Simulation();

    btDiscreteDynamicsWorld& World();

    int NewColliderId() { return ++lastColliderId_; }
    void Add(SimulatedCollider& collider);
    void Add(SimulatedBody& body);
    void Add(SimulatedJoint& joint) { joints_.push_back(&joint); }
    void Remove(const SimulatedCollider& collider);
    void Remove(const SimulatedBody& body);
    void Remove(const SimulatedJoint& joint) { std::erase(joints_, &joint); }

    void MarkChanged() { changed_ = true; }
    void SyncIfChanged();
    void EndTouchesOf(const SimulatedCollider& collider) { touches_.EndAllOf(collider.id); }

    /// Oldest first.
    const ColliderList& Colliders() const { return colliders_; }
    /// Null once it is destroyed.
    SimulatedCollider* FindCollider(int id) const;
    bool MayMeet(const SimulatedCollider& a, const SimulatedCollider& b) const;

    /// For each layer, those that it passes through.
    std::array<LayerMask, 32> ignoredLayers{};
    btDbvt triggers;
    /// What a joint without a connected body holds on to.
    btRigidBody ground{0, nullptr, nullptr};

private:
    struct Machinery;

    void Sync();
    void BeforeStep();
    void Step();
    void AfterSteps();
    void TakeFramePoses();
    void ShowPoses(float fraction);
    void FindTriggerOverlaps(const SimulatedCollider& part);

    std::unique_ptr<Machinery> machinery_;
    ColliderList colliders_;
    std::vector<SimulatedBody*> bodies_;
    std::vector<SimulatedBody*> present_;  ///< parents before children
    std::vector<SimulatedJoint*> joints_;
    TouchLog touches_;
    int lastColliderId_ = 0;
    bool changed_ = false;
    bool steppedThisFrame_ = false;
    float frameSeconds_ = 0;  ///< of the last frame
    float lead_ = 0;          ///< seconds by which the simulation is ahead of the last frame
};
