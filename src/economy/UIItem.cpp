/*
 * Gives menu cards their shared behaviour. On creation a card remembers its place, parks itself
 * off to the right and takes its unlocked look if it is due. Presses and warnings swell the card
 * while an effect shows, and their tweens carry the busy id. A chosen card goes through
 * `MoveOnAfter`, which hands over to the hub after a delay.
 */
#include "economy/UIItem.h"

#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "platform/device/Screen.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kParkingMargin = 750;  // canvas units
constexpr float kSwollen = 1.08f;
constexpr float kHandOverSeconds = 0.1f;  // until the panels' own tweens keep the UI busy

void SetShown(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIItem::OnCreate() {
    rect = Object().Get<UiRect>();
    // Read before the card is parked below, or its place in the list would be lost.
    initPos = Vec2(Object().LocalPosition());
    const int width = std::max(Screen::Size().x, static_cast<int>(std::ceil(Screen::CanvasSize().x)));
    // A card 300 wide with a width of 1920 is parked at x = 150 + 960 + 750 = 1860. Taking the
    // larger of screen and canvas width covers both scales.
    Object().SetLocalPosition({rect->Width() / 2 + static_cast<float>(width / 2) + kParkingMargin, initPos.y, 0});
    // A card already marked as unlocked still goes through `Unlock`, since that is what changes
    // its look.
    if (unlock || GameManager::Instance().unlockAllItems) Unlock();
}

void UIItem::OnDisable() {
    SetShown(tapEffect, false);
}

void UIItem::Unlock() {
    unlock = true;
    SetShown(transparentBlock, false);
    SetShown(lockImage, false);
    if (frame) frame->style = unlockIconFrame;
    if (firstText) firstText->color = firstTextColor;
    if (secondText) secondText->color = secondTextColor;
}

void UIItem::OnClick() {
    SoundManager::Instance().PlayUIClickSound();
    Pulse(tapEffect, "Tap", kDefaultEase);
}

void UIItem::OnRelease() {
    SetShown(tapEffect, false);
    Tweens::Scale(Object(), 1, 0.15f).SetId(kBusyTweenId);
}

void UIItem::OnWarning() {
    if (!GUIManager::Instance().allowPressButton()) return;
    SoundManager::Instance().PlaySound(SoundName::Error, AudioSetting::Default, 1);
    Pulse(warningEffect, "Warning", Ease::InOutBounce);
    Tweens::Shake(Object(), TweenProperty::Position, 0.5f, {.strength = {20, 20, 0}, .vibrato = 25})
        .SetId(kBusyTweenId);
}

void UIItem::Pulse(Ref<SceneObject> effect, const char* glowTrigger, Ease ease) {
    SetShown(effect, true);
    if (glowEffect) glowEffect->SetTrigger(glowTrigger);
    // Runs when the swelling ends. The effect is hidden only after the shrinking too, so it shows
    // for 0.5 s in all.
    const auto settle = [card = Ref(Object()), effect] {
        Tweens::Scale(*card, 1, 0.25f).SetId(kBusyTweenId).OnComplete([effect] { SetShown(effect, false); });
    };
    Tweens::Scale(Object(), kSwollen, 0.25f).SetEase(ease).SetId(kBusyTweenId).OnComplete(settle);
}

void UIItem::SetPressable(bool pressable) {
    Object().Get<UiButton>()->interactable = pressable;
}

void UIItem::MoveOnAfter(float delay) {
    SetPressable(false);
    // Busy slightly longer than the delay: for a delay of 0.5 s the UI is held for 0.6 s, past the
    // moment when the hub is called.
    GUIManager::Instance().KeepBusy(delay + kHandOverSeconds);
    GameManager::Instance().DelayFucn(delay, [] { GUIManager::Instance().LetsRaceThemeAndLevel(); });
}
