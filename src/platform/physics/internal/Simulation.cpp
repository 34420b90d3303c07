/*
 * Runs the physics from three engine hooks. Before the first step of a frame it takes over poses
 * set by the game; each step catches up with the components, advances the bodies in sub-steps,
 * puts the objects where they ended and reports touches; after the steps the objects are shown
 * part of the way through the last one. Components register here and raise a shared flag. Sync
 * works from bodies to colliders to compound shapes, because each stage uses what the one before
 * has settled.
 */
#include "platform/physics/internal/Simulation.h"

#include "platform/core/Engine.h"
#include "platform/physics/internal/ContactFinder.h"
#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/SimulatedJoint.h"
#include "platform/physics/internal/Touching.h"
#include "platform/time/Time.h"

namespace {

// With fewer of either, a hard landing pulls a wheel off its fork.
constexpr int kSubSteps = 4;
constexpr int kSolverIterations = 20;
constexpr float kRestBeforeSleep = 0.6f;  ///< seconds

constexpr float kWorldReach = 4096;  ///< metres; beyond it things still collide, only more slowly
constexpr int kMaxObjects = 8192;

/// A world that is stepped by us, so that forces last over sub-steps and kinematic bodies move between them.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;

private:
    /// Bullet's own also works on every sleeping body, and most of a level's bodies sleep.
    void predictUnconstraintMotion(btScalar seconds) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
            body.applyDamping(seconds);
            body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
        }
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

}  // namespace

// The order of the members matters: the world is built from the four before it, and is destroyed
// before them.
struct Simulation::Machinery {
    explicit Machinery(TouchLog& touches) : contacts(configuration, touches) {}

    btDefaultCollisionConfiguration configuration{SmallPools()};
    ContactFinder contacts;
    /// Bullet's other broad phase arranges its tree by address, which differs from run to run.
    bt32BitAxisSweep3 broadPhase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMaxObjects};
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&contacts, &broadPhase, &solver, &configuration};
};

Simulation& Simulation::Get() {
    return PerRun<Simulation>();
}

Simulation::Simulation() : machinery_(std::make_unique<Machinery>(touches_)) {
    // Bounds are then updated for active objects only. Whoever moves a sleeping one must update
    // its bounds, as SimulatedCollider::Move does.
    World().setForceUpdateAllAabbs(false);
    gDeactivationTime = kRestBeforeSleep;
    btContactSolverInfo& solver = World().getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver.m_splitImpulsePenetrationThreshold = 0;  // pushing overlaps apart never adds speed

    Engine::Hook(Phase::BeforeStep, [this] { BeforeStep(); });
    Engine::Hook(Phase::Simulate, [this] { Step(); });
    Engine::Hook(Phase::AfterSteps, [this] { AfterSteps(); });
}

Simulation::~Simulation() = default;

btDiscreteDynamicsWorld& Simulation::World() {
    return machinery_->world;
}

void Simulation::Add(SimulatedCollider& collider) {
    // Counts as if each took a place in the broad phase, though triggers and parts of bodies take
    // none. With 3191 bodies, the 5001st collider is refused: 5000 + 3191 reaches 8191.
    if (colliders_.size() + bodies_.size() >= kMaxObjects - 1) throw std::length_error("too many colliders");
    colliders_.push_back(&collider);
    MarkChanged();
}

void Simulation::Add(SimulatedBody& body) {
    bodies_.push_back(&body);
    MarkChanged();
}

void Simulation::Remove(const SimulatedCollider& collider) {
    // Ids rise and colliders are appended as they are made, so the list is sorted by id and can be
    // searched by halves. The collider must be in it.
    colliders_.erase(std::ranges::lower_bound(colliders_, collider.id, {}, &SimulatedCollider::id));
}

void Simulation::Remove(const SimulatedBody& body) {
    // Joints and colliders let go while the body still exists. The colliders are thereby marked as
    // changed, and the next Sync enters them anew according to the body they then find.
    for (SimulatedJoint* joint : joints_) {
        if (joint->Holds(body)) joint->Untie();
    }
    for (SimulatedCollider* collider : colliders_) {
        if (collider->body == &body) collider->Leave();
    }
    std::erase(bodies_, &body);
    std::erase(present_, &body);
}

SimulatedCollider* Simulation::FindCollider(int id) const {
    const auto found = std::ranges::lower_bound(colliders_, id, {}, &SimulatedCollider::id);
    // The search stops at the first id that is not smaller: among 1, 4 and 7, looking for 5 finds
    // 7, hence the comparison.
    return found != colliders_.end() && (*found)->id == id ? *found : nullptr;
}

// Reads the lists of `a` alone, so the order of the arguments matters unless an exclusion is noted
// on both sides.
bool Simulation::MayMeet(const SimulatedCollider& a, const SimulatedCollider& b) const {
    return !ignoredLayers[a.layer.Index()].Has(b.layer) && std::ranges::find(a.ignored, b.id) == a.ignored.end();
}

void Simulation::SyncIfChanged() {
    if (changed_) Sync();
}

void Simulation::Sync() {
    bool bodiesCameOrWent = false;
    if (changed_) {
        // The operator does not short-circuit: each body has to be asked, since asking is what
        // updates it.
        for (SimulatedBody* body : bodies_) bodiesCameOrWent |= body->RefreshPresence();
    }
    if (bodiesCameOrWent) {
        present_.clear();
        std::ranges::copy_if(bodies_, std::back_inserter(present_), &SimulatedBody::IsPresent);
        // Parents come first because moving a parent's object carries its children along. Equal
        // depths keep their order of creation, so that runs repeat.
        std::ranges::stable_sort(present_, {}, &SimulatedBody::Depth);
    }
    // Needed even when nothing is flagged, as Refresh also compares pose versions to find objects
    // that have moved. Colliders join and leave bodies here, so the bodies' shapes follow
    // afterwards.
    for (SimulatedCollider* collider : colliders_) collider->Refresh();
    for (SimulatedBody* body : present_) body->RefreshShape();
    // Last, because colliders that leave during the refresh raise the flag again.
    changed_ = false;
}

void Simulation::ShowPoses(float fraction) {
    for (SimulatedBody* body : present_) body->ShowPose(fraction);
}

void Simulation::TakeFramePoses() {
    SyncIfChanged();
    for (SimulatedBody* body : present_) body->TakeFramePose(frameSeconds_);
}

void Simulation::BeforeStep() {
    if (std::exchange(steppedThisFrame_, true)) return;
    // Poses are taken before any are shown, or those set by the game would be overwritten. Showing
    // the full step then undoes the in-between poses of the last frame.
    TakeFramePoses();
    ShowPoses(1);
}

void Simulation::Step() {
    const float step = Time::FixedStep();
    lead_ += step;
    Sync();
    for (SimulatedBody* body : present_) body->TakeObjectPose();
    for (SimulatedJoint* joint : joints_) joint->Refresh();

    for (SimulatedBody* body : present_) body->BeginStep(step, lead_);
    for (int i = 0; i < kSubSteps; ++i) {
        // With four sub-steps the shares are 0, 0.25, 0.5 and 0.75, each the place at which that
        // sub-step begins.
        for (SimulatedBody* body : present_) body->Glide(static_cast<float>(i) / kSubSteps);
        machinery_->world.internalSingleStepSimulation(step / kSubSteps);
    }
    // The inner step leaves forces standing, so that they act in all sub-steps. Without this they
    // would carry over into the next step.
    World().clearForces();
    for (SimulatedBody* body : present_) body->EndStep();
    ShowPoses(1);

    for (const SimulatedBody* body : present_) {
        // Overlaps of sleeping bodies are not looked for again; the touch log carries the known
        // ones over.
        if (!body->IsAwake()) continue;
        for (const SimulatedCollider* part : body->parts) FindTriggerOverlaps(*part);
    }
    // Comes after the loops, since a callback may destroy a body and so change `present_`.
    touches_.Report();
}

void Simulation::FindTriggerOverlaps(const SimulatedCollider& part) {
    struct Nearby : btDbvt::ICollide {
        ColliderList found;
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<SimulatedCollider*>(leaf->data)); }
    } nearby;
    // The tree gives candidates only: its boxes are coarse and may be widened by the slack for
    // moving triggers. The exact test follows below.
    triggers.collideTV(triggers.m_root, part.Bounds(), nearby);

    for (const SimulatedCollider* trigger : nearby.found) {
        if (trigger->body == part.body || !MayMeet(*trigger, part)) continue;
        // This cast requires the shape of a trigger to be convex.
        const auto& volume = static_cast<const btConvexShape&>(*trigger->shape);
        if (Overlap(volume, trigger->WorldTransform(), *part.shape, part.WorldTransform())) {
            touches_.Record({.first = trigger->id, .second = part.id, .isTrigger = true});
        }
    }
}

void Simulation::AfterSteps() {
    // After a step, a new pose is taken as it is. In a frame without steps it is taken as movement
    // over the frame's time.
    if (std::exchange(steppedThisFrame_, false)) {
        for (SimulatedBody* body : present_) body->TakeObjectPose();
    } else {
        TakeFramePoses();
    }
    ShowPoses(Time::StepFraction());
    frameSeconds_ = Time::Delta();
    // With a step of 0.02 s and a fraction of 0.25 this is -0.005: the last step ended 5 ms before
    // this frame. The next one brings it to 0.015.
    lead_ = -Time::StepFraction() * Time::FixedStep();
}
