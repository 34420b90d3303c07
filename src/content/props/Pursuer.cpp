/*
 * Sets one common pace for a group of followers at each physics step, from the leader's distance
 * behind the bike.
 */
#include "content/props/Pursuer.h"

#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"

namespace {

constexpr float kHurryPerMetre = 2.5f, kTopSpeed = 27;

}  // namespace

void Pursuer::OnFixedUpdate() {
    const Ref<BikeController> bike = ZorvGame::Ultilities::LevelManager::Instance().currentBikeController;
    const SplineFollower& leader = *followers_.front();
    if (!bike || !leader.follow) return;
    const float behind = leader.Object().Position().x - bike->body->Position().x;  // tracks run towards −x
    // With speed 11 and closest 5.5, trailing by 7.5 m gives 11 + 2 * 2.5 = 16.
    const float pace = std::clamp(speed_ + (behind - closest_) * kHurryPerMetre, speed_, std::max(speed_, kTopSpeed));
    for (const Ref<SplineFollower>& follower : followers_) follower->followSpeed = pace;
}
