/*
 * Moves the deck towards the far lip in physics steps, at the bike's speed plus a correction for
 * its distance from the berth, within limits of speed and acceleration; without a bike the deck is
 * left where it is.
 */
#include "content/props/Ferry.h"

#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Body.h"
#include "platform/time/Time.h"

namespace {

constexpr float kHurryPerMetre = 3;  // m/s for each metre that the bike is past its berth
constexpr float kAcceleration = 26;  // m/s², to start and to stop

}  // namespace

void Ferry::OnFixedUpdate() {
    const Ref<BikeController> bike = ZorvGame::Ultilities::LevelManager::Instance().currentBikeController;
    if (!bike) return;
    RigidBody& deck = *Object().Get<RigidBody>();
    const Vec3 way{to.x - from.x, 0, to.z - from.z};
    const float length = glm::length(way);
    const float pastBerth = glm::dot(bike->body->Position() - deck.Position(), way) / length - berth;
    const float pace = glm::dot(bike->body->Velocity(), way) / length + pastBerth * kHurryPerMetre;

    const float change = kAcceleration * Time::FixedStep();
    speed_ += std::clamp(std::clamp(pace, 0.0f, topSpeed) - speed_, -change, change);
    // Caps the speed at what can still be braked before the far lip, from v² = 2as: at 13 m/s
    // braking begins 3.25 m short of it.
    speed_ = std::min(speed_, std::sqrt(2 * kAcceleration * (length - travelled_)));
    travelled_ = std::min(length, travelled_ + speed_ * static_cast<float>(Time::FixedStep()));

    // Squared below, the sine starts and ends without a slope, so the arc adds no jolt at the
    // lips.
    const float share = travelled_ / length, swell = std::sin(kPi * share);
    deck.MovePosition(Lerp(from, to, share) + kUp * arc * swell * swell);
    if (motor) motor->SetEnabled(speed_ > 0);
}
