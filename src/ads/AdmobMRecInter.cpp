/*
 * Runs the panel around the medium rectangle. CheckToShow stores the request and starts Open,
 * which fades the panel in and waits for the fade, or for a load when no rectangle is ready; the
 * countdown then starts whatever came of that load. Its end reveals the close button. Close fades
 * the panel out, lets go of the hold that Open took and gives the caller the one answer. Fades,
 * waits and countdown run on real time, because the game is held meanwhile.
 */
#include "ads/AdmobMRecInter.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

using namespace Base::Ads;

namespace {

constexpr const char* kLoadingText = "AD is loading...";
constexpr const char* kThanksText = "Thanks for watching";

// Seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;
constexpr float kLoadTimeOut = 5;

}  // namespace

void AdmobMRecInter::OnStart() {
    content->Object().SetActive(false);
    closeButton->Object().SetActive(false);
    closeButton->onClick.Add(Bind(*this, &AdmobMRecInter::Close));
}

void AdmobMRecInter::CheckToShow(AdCallback onSuccess, const std::string& placement, const std::string& item,
                                 int timeClose) {
    placementName = placement;
    itemName = item;
    timeEnableClose = timeClose;
    timeEnableCloseStatus->SetText(kLoadingText);
    closeButton->Object().SetActive(false);
    onShowSuccess = std::move(onSuccess);
    Start(Open());
}

Routine AdmobMRecInter::Open() {
    Tweens::Kill(*content);
    content->alpha = 0;
    content->Object().SetActive(true);
    Tweens::Fade(*content, 1, kFadeIn).SetRealTime();
    if (isCanShowAd()) {
        co_await RealSeconds(kFadeIn);
    } else {
        // No callback is passed: the outcome makes no difference here, as the time-out bounds the
        // wait and the countdown follows either way.
        co_await LoadAd(nullptr, kDefaultName, kDefaultName, kLoadTimeOut);
    }
    StartCountdown();
    SetStatus(AdEvent::Show);
    HoldGame(true);
}

void AdmobMRecInter::StartCountdown() {
    ShowAd();
    const auto showSeconds = [this](float value) {
        const long seconds = std::lround(value);
        // The rounded value picks the text: 1.5 rounds to 2 and still shows the seconds, while 1.4
        // rounds to 1 and shows the thanks.
        timeEnableCloseStatus->SetText(seconds < 2 ? kThanksText : fmt::format("{} seconds remaining", seconds));
    };
    const auto seconds = static_cast<float>(timeEnableClose);
    countdown_.Kill();
    // Start value and duration are the same number, so with linear easing the value is the seconds
    // left.
    countdown_ = Tweens::Number(this, seconds, 0, seconds, showSeconds).SetEase(Ease::Linear).SetRealTime();
    countdown_.OnComplete([this] {
        SetStatus(AdEvent::ShowSuccess);
        closeButton->Object().SetActive(true);
    });
}

void AdmobMRecInter::Close() {
    // The status cannot tell: a tap on the rectangle makes it Click.
    const AdEvent outcome = countdown_.IsPlaying() ? AdEvent::Close : AdEvent::ShowSuccess;
    // The outcome has to be read before this, since it depends on the countdown still playing.
    countdown_.Kill();
    HideAd();
    // A fade-in that is still running would fight the fade-out over the same alpha.
    Tweens::Kill(*content);
    Tweens::Fade(*content, 0, kFadeOut).SetRealTime().OnComplete([this, outcome] {
        HoldGame(false);
        content->Object().SetActive(false);
        AnswerOnce(onShowSuccess, outcome, adType);
    });
}
