/*
 * Each fixed step turns the speed into a share of the spline's length, adds it to the progress and
 * moves the object to the resulting sample.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/physics/Body.h"
#include "platform/time/Time.h"

void SplineFollower::SetPercent(float percent) {
    percent_ = Clamp01(percent);
    const SplineSample sample = spline->Evaluate(percent_);
    Object().SetPosition(sample.position);
    Object().SetRotation(sample.Rotation());
}

void SplineFollower::OnFixedUpdate() {
    if (!follow || !spline) return;
    const float before = percent_;
    // At 5 m/s, a 0.02 s step on a 50 m spline adds 0.002.
    percent_ += followSpeed * Time::FixedStep() / spline->Length();
    const bool arrived = before < 1 && percent_ >= 1;
    if (loop && percent_ >= 1) {
        // Placed, not driven: a velocity would sweep a body from the end back to the start. The
        // overshoot is kept, so 1.01 becomes 0.01.
        SetPercent(percent_ - 1);
    } else {
        percent_ = Clamp01(percent_);
        DriveTo(spline->Evaluate(percent_));
    }
    if (arrived) onEndReached();
}

void SplineFollower::DriveTo(const SplineSample& sample) {
    RigidBody* body = Object().Find<RigidBody>();
    Object().SetRotation(sample.Rotation());
    if (!body || body->IsKinematic()) return Object().SetPosition(sample.position);
    // Closes the whole gap in one step, measured from where the body really is, so lag does not
    // build up.
    body->SetVelocity((sample.position - body->Position()) / Time::FixedStep());
    body->SetAngularVelocity(Vec3(0));
}
