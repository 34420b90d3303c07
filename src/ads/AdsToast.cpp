/*
 * Shows one short message at a time, with an optional loading bar, and fades it out when its time
 * is up. The static calls find the current toast and pass to Show, which moves to the game thread
 * and replaces the running routine. WaitToShow then switches the content on and fades it in,
 * DOAutoHide counts elapsedTime down, and Hide fades out and switches the content off.
 */
#include "ads/AdsToast.h"

#include "ads/AdSupport.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace Base::Ads {
namespace {

// Seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;

Ref<AdsToast> instance;

}  // namespace

void AdsToast::OnCreate() {
    instance = *this;
    if (!content) content = Object().Child(0);
    if (!contentTransform) contentTransform = Object().Child(0);
    if (!canvasGroup) canvasGroup = contentTransform->Get<UiGroup>();
    // Transparent as well as switched off, so that the first message fades in from nothing.
    canvasGroup->alpha = 0;
    content->SetActive(false);
    loadingSlider->SetValue(0);
}

Ref<AdsToast> AdsToast::Required() {
    if (!instance) Log::Warning("AdsToast NULL");
    return instance;
}

void AdsToast::ShowNotice(const std::string& text, float durationAutoHide) {
    ShowWith(false, text, durationAutoHide);
}

void AdsToast::ShowLoading(const std::string& text, float durationAutoHide) {
    ShowWith(true, text, durationAutoHide);
}

void AdsToast::ShowWith(bool isLoading, const std::string& text, float durationAutoHide) {
    if (const Ref<AdsToast> toast = Required()) {
        toast->loadingObject->SetActive(isLoading);
        toast->Show(text, durationAutoHide);
    }
}

void AdsToast::HideLoading() {
    if (const Ref<AdsToast> toast = Required()) {
        // Stops the countdown, and also a message still waiting for its first frame; in that case
        // the content may still be off and Hide has nothing to do.
        toast->StopAllRoutines();
        toast->Hide();
    }
}

void AdsToast::Show(const std::string& text, float durationAutoHide) {
    if (text.empty()) return;
    OnGameThread(*this, [this, text, durationAutoHide] {
        StopAllRoutines();
        Tweens::Kill(*canvasGroup);  // a fade-out would switch the new text off when it ends
        Start(WaitToShow(text, durationAutoHide));
    })();
}

// The text is taken by value, since the routine lives on across frames after the caller's string
// may be gone.
Routine AdsToast::WaitToShow(std::string text, float durationAutoHide) {
    elapsedTime = durationAutoHide;
    co_await EndOfFrame();
    content->SetActive(true);
    loadingSlider->SetValue(0);
    if (message) message->SetText(isToUpperCase ? ToUpper(text) : text);
    co_await EndOfFrame();
    Tweens::Fade(*canvasGroup, 1, kFadeIn).SetRealTime();
    co_await DOAutoHide();
}

// It stands still behind an ad, but not in the pause menu, where it would stay for good.
Routine AdsToast::DOAutoHide() {
    while (elapsedTime > 0) {
        const float passed = Time::IsHeld() ? 0 : Time::RealDelta();
        elapsedTime -= passed;
        // The check on the time left also keeps the division below from meeting zero. The bar's
        // steps grow towards the end: of 2 seconds, a first step of 0.5 adds 0.5 / 1.5, about
        // 0.33, and the next adds 0.5 / 1.0.
        if (elapsedTime > 0 && loadingSlider->Object().IsActive()) {
            loadingSlider->SetValue(loadingSlider->Value() + passed / elapsedTime);
        }
        co_await NextFrame();
    }
    Hide();
}

void AdsToast::Hide() {
    if (!content->IsActiveSelf()) return;
    Tweens::Kill(*canvasGroup, true);
    // The content goes off only when the fade completes; switching it off here would cut the fade
    // short.
    Tweens::Fade(*canvasGroup, 0, kFadeOut).SetRealTime().OnComplete(Bind(*content, &SceneObject::SetActive, false));
}

}  // namespace Base::Ads
