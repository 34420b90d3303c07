/*
 * Ties a UI button to its entry in ButtonManager's table and plays the press effect. The entry is
 * looked up on each enable, so the table must be filled before then. A click runs through two
 * chained tweens, growing and then settling, and the table's binding hangs on the end of the
 * second.
 */
#include "framework/ButtonEvents.h"

#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiControls.h"

namespace ZorvGame::Ultilities {
namespace {

constexpr float kBounceGrowth = 0.08f;
constexpr float kBounceHalfSeconds = 0.15f;
constexpr float kInputPauseSeconds = 0.5f;

Tween BounceTo(SceneObject& object, float scale) {
    // At a time scale of 0 game time stands still, so the bounce would never end and the click
    // binding would never be raised; real time carries it through a pause.
    return Tweens::Scale(object, scale, kBounceHalfSeconds).SetId(kBusyTweenId).SetRealTime(Time::Scale() == 0);
}

}  // namespace

void ButtonEvents::OnCreate() {
    button = Object().Get<UiButton>();
    choseTransform = useTranform == TARGETTRANSFROM::Another ? targetTranform : Ref(Object());
}

void ButtonEvents::OnEnable() {
    const auto& table = ButtonManager::Instance().ButtonList;
    const auto found = table.find(buttonName);
    if (found == table.end()) return Log::Error("The button table has no entry for {}", ToString(buttonName));
    // This is a copy, so a later change to the table reaches the button only at its next enable.
    buttonData = found->second;
    button->onClick.Add(*this, [this] { OnClick(); });
}

void ButtonEvents::OnDisable() {
    if (button) button->onClick.Remove(*this);
}

void ButtonEvents::OnClick() {
    GUIManager& gui = GUIManager::Instance();
    if (!gui.allowPressButton() || (!allowWhenSlowMotion && GameManager::Instance().isSloMotion)) return;
    if (!allowEffect) return buttonData.OnPointerClick();

    gui.Start(DelayPress());  // on the hub, as the press may well take this button away
    onClick();
    if (isSound) SoundManager::Instance().PlayUIClickSound();

    // Only x is read, so the target should be evenly scaled: 1 grows to 1.08 and returns to 1.
    const float restingScale = choseTransform->LocalScale().x;
    // Everything needed is captured by value instead of through this, so the second half does not
    // depend on the component still being there.
    const auto settle = [bouncing = choseTransform, restingScale, onDone = buttonData.OnPointerClick] {
        BounceTo(*bouncing, restingScale).OnComplete(onDone);
    };
    BounceTo(*choseTransform, restingScale + kBounceGrowth).OnComplete(settle);
}

void ButtonEvents::OnPointerDown(const PointerEvent&) {
    buttonData.OnPointerPress();
}

void ButtonEvents::OnPointerUp(const PointerEvent&) {
    buttonData.OnPointerRelease();
}

Routine ButtonEvents::DelayPress() {
    // The reference is kept across the wait, so the object switched off is the one switched on
    // again.
    const Ref<SceneObject> input = GUIManager::Instance().EventSystem;
    if (!input) co_return;
    input->SetActive(false);
    co_await RealSeconds(kInputPauseSeconds);
    input->SetActive(true);
}

}  // namespace ZorvGame::Ultilities
