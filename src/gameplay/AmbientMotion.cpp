/*
 * Moves scenery by the time each frame took, so that spin and scrolling keep their speed at any
 * frame rate, and halts the streaks after their cycles.
 */
#include "gameplay/AmbientMotion.h"

#include "platform/spline/SplineFollower.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"

void Rotor::OnUpdate() {
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(rotorSpeed * Time::Delta(), kUp)));
}

void ScrollEffect::OnStart() {
    img = Object().Get<UiImage>();
}

void ScrollEffect::OnUpdate() {
    img->uvRect.x += x * Time::Delta();
    img->uvRect.y += y * Time::Delta();
}

void LineEffect::UpdateCycle() {
    constexpr int kCycles = 3;
    // Tests for equality, so the followers are stopped once, on the third call.
    if (++cycleCount != kCycles) return;
    for (const Ref<SplineFollower>& line : {line1, line2, line3}) line->follow = false;
}

void LineEffect::OnDisable() {
    Object().Destroy();
}
