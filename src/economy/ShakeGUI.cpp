/*
 * Listens to the current bike while enabled, and shakes this element when a landing is hard
 * enough. One shake runs at a time: `isShaking` drops further landings until a timer as long as
 * the tween clears it.
 */
#include "economy/ShakeGUI.h"

#include "foundation/GameDatas.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiRect.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kSoftLanding = 0.15f;
constexpr int kLeastVibrato = 10;

}  // namespace

void ShakeGUI::OnEnable() {
    canShake = GameDatas::GUIShake() == "true";
    bike_ = LevelManager::Instance().currentBikeController;
    if (bike_) bike_->OnShake.Add(*this, [this](float value) { Shake(value); });
}

void ShakeGUI::OnStart() {
    rect = Object().Get<UiRect>();
}

// Stopping the timer means its callback will not clear `isShaking`, so it is cleared here;
// otherwise no shake could start after the next enable.
void ShakeGUI::OnDisable() {
    currentCour.Stop();
    isShaking = false;
    if (bike_) bike_->OnShake.Remove(*this);
    Tweens::Kill(Object());
}

void ShakeGUI::Shake(float value) {
    if (value <= kSoftLanding || isShaking || !canShake) return;
    isShaking = true;
    // A landing of 0.5 with a vibration of 30 gives 15 swings, while one of 0.2 gives 6, raised to
    // 10. The later min() lets a vibration below 10 win over that floor.
    const int swings = std::max(static_cast<int>(value * static_cast<float>(vibration)), kLeastVibrato);
    Tweens::Shake(Object(), TweenProperty::Position, duration,
                  {.strength = Vec3(1, 1, 0) * strength * value,
                   .vibrato = std::min(swings, vibration),
                   .randomness = randomness,
                   .harmonic = true});
    currentCour = After(duration, [this] { isShaking = false; });
}
