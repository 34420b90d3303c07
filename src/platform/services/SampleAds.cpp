/*
 * Puts made-up ads on canvases of their own and raises the events of an ad's life. A full-screen
 * ad is a component that draws itself, counts down frame by frame and removes its own object; a
 * static reference to it keeps a second one from opening. A view belongs to its caller instead:
 * `Load` takes the listeners and replies by the network's plan, and the view can be seen only
 * after a successful load and a short delay.
 */
#include "platform/services/SampleAds.h"

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/services/PlainUi.h"
#include "platform/services/SampleAdArt.h"
#include "platform/time/Time.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using PlainUi::CreateCanvas;

namespace {

const AdProblem kScreenTaken{409, "Another ad is showing"};
const AdEarnings kFullScreenValue{1500, "USD"};
const AdEarnings kViewValue{100, "USD"};

/// Real seconds between a view's load and its first showing, in which its owner can still hide it.
constexpr double kRevealDelay = 0.15;

class FullScreenSample : public Component {
public:
    // Nothing here resets it: that a further ad can open rests on the reference testing false once
    // its ad is destroyed.
    static inline Ref<FullScreenSample> showing;

    FullScreenSample(bool hasReward, FullScreenAd::Events events) : hasReward_(hasReward), events_(std::move(events)) {}

private:
    void OnCreate() override {
        parts_ = SampleAdArt::FullScreen(UiRect::Create(Object(), "Ad").Object());
        parts_.close->onClick.Add(*this, [this] { Close(); });
        // Raised in this order, once per ad, before the countdown starts.
        Raise(events_.opened);
        Raise(events_.impression);
        Raise(events_.paid, kFullScreenValue);
        Start(Run());
    }

    Routine Run() {
        // Counts real time, so a paused game clock does not hold the ad up. With 2.2 of 3 seconds
        // left the text says 3 and the bar stands at about 0.27.
        for (float left = SampleAds::kRunningTime; left > 0; left -= Time::RealDelta()) {
            parts_.countdown->SetText(fmt::format("{} in {}", hasReward_ ? "Reward" : "Closes", std::ceil(left)));
            parts_.progress->SetFillAmount(1 - left / SampleAds::kRunningTime);
            co_await NextFrame();
        }
        if (!hasReward_) co_return Close();
        parts_.countdown->SetText("Reward earned");
        // The loop's last pass still had time left, so the bar is short of full until here.
        parts_.progress->SetFillAmount(1);
        Raise(events_.rewarded);
    }

    // Reached from the button and from the countdown. `closed` comes last and is read from a
    // member, so this relies on the component outliving the call to `Destroy`.
    void Close() {
        Object().SetActive(false);
        Object().Destroy();
        Raise(events_.closed);
    }

    bool hasReward_;
    FullScreenAd::Events events_;
    SampleAdArt::FullScreenParts parts_;
};

class SampleView final : public InlineAd, public Referable {
public:
    SampleView(std::string_view network, InlineAdSize size, AdAnchor anchor)
        : network_(network), size_(size), canvas_(CreateCanvas("SampleAdView", SampleAds::kViewSortOrder)) {
        rect_ = UiRect::Create(*canvas_, IsRectangle() ? "SampleRectangle" : "SampleBanner");
        // Stays inactive until `Reveal`, so that nothing shows before a load has succeeded.
        rect_->Object().SetActive(false);
        rect_->Object().Add<PointerTrigger>().Add(PointerTrigger::On::Click, Bind(*this, &SampleView::OnTap));
        SampleAdArt::View(rect_->Object(), size);
        SetAnchor(anchor);
    }

    ~SampleView() override {
        // The canvas may be gone before the view, and at shutdown it is left to the engine.
        if (canvas_ && !Engine::IsShuttingDown()) canvas_->Destroy();
    }

    void Load(const AdQuery& request, Events events) override {
        events_ = std::move(events);
        const LocalAdPlan plan = LocalAdPlan::For(network_, IsRectangle() ? "rectangle" : "banner", request.unitId);
        plan.Reply(Bind(*this, &SampleView::FinishLoad, plan));
    }

    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

    void SetAnchor(AdAnchor anchor) override {
        PinTo({0.5f, anchor == AdAnchor::Top ? 1 : anchor == AdAnchor::Bottom ? 0 : 0.5f});
    }

    // Kept as a share of the free room, so that the view stays on the screen when the window changes shape.
    void SetPosition(Vec2i topLeft) override {
        // At least 1, so that a view as wide as the canvas does not cause a division by zero.
        const Vec2 room = glm::max(Screen::CanvasSize() - Size(), Vec2(1));
        // On a canvas of 1920 by 1080 a banner of 640 by 100 leaves 1280 by 980. The position
        // (320, 49) in dp is 640 by 98 units, so the shares are 0.5 and 0.1; y then becomes 0.9,
        // as shares count from the bottom.
        const Vec2 share = Vec2(topLeft) * SampleAds::kUnitsPerDp / room;
        PinTo({Clamp01(share.x), 1 - Clamp01(share.y)});
    }

    Vec2 SizeInPixels() const override { return Size() * Screen::PixelsPerCanvasUnit(); }

private:
    bool IsRectangle() const { return size_ == InlineAdSize::Rectangle; }

    Vec2 Size() const {
        // In canvas units, 600 by 500 for a rectangle and 640 by 100 for a banner.
        const Vec2 size = (IsRectangle() ? Vec2(300, 250) : Vec2(320, 50)) * SampleAds::kUnitsPerDp;
        return size_ == InlineAdSize::FullWidth ? Vec2(Screen::CanvasSize().x, size.y) : size;
    }

    // Anchor and pivot get the same share, so 0 and 1 put the view flush with opposite edges and
    // anything between keeps it inside.
    void PinTo(Vec2 share) {
        RectDef place{.anchorMin = share, .anchorMax = share, .pivot = share, .sizeDelta = Size()};
        // Stretched between both side edges with no extra width, so it follows the canvas whatever
        // the horizontal share.
        if (size_ == InlineAdSize::FullWidth) {
            place.anchorMin.x = place.sizeDelta.x = 0;
            place.anchorMax.x = 1;
        }
        rect_ = UiRect::Place(rect_->Object(), place);
    }

    void FinishLoad(const LocalAdPlan& plan) {
        if (const auto error = plan.LoadError()) return Raise(events_.loadFailed, *error);
        Raise(events_.loaded);
        Engine::PostAfter(kRevealDelay, Bind(*this, &SampleView::Reveal));
    }

    // A `Hide` made during the delay was only noted in `isHidden_`, and is applied here.
    void Reveal() {
        isLoaded_ = true;
        SetHidden(isHidden_);
    }

    void SetHidden(bool hidden) {
        isHidden_ = hidden;
        const bool isSeen = isLoaded_ && !hidden;
        rect_->Object().SetActive(isSeen);
        // A view that cannot be seen returns before the flag is touched. The first real showing
        // sets it and goes on, so impression and payment are raised at most once per view.
        if (!isSeen || std::exchange(hasCounted_, true)) return;
        Raise(events_.impression);
        Raise(events_.paid, kViewValue);
    }

    void OnTap() {
        Raise(events_.clicked);
        Raise(events_.opened);
    }

    std::string network_;
    InlineAdSize size_;
    Ref<SceneObject> canvas_;
    Ref<UiRect> rect_;
    Events events_;
    bool isLoaded_ = false;
    bool isHidden_ = false;
    bool hasCounted_ = false;
};

}  // namespace

void SampleAds::ShowFullScreen(const LocalAdPlan& plan, bool hasReward, const FullScreenAd::Events& events) {
    // An ad already on the screen is reported ahead of the plan's own error. A refused ad raises
    // `failed` and nothing else.
    if (const auto error = FullScreenSample::showing ? kScreenTaken : plan.ShowError()) {
        return Raise(events.failed, *error);
    }
    FullScreenSample::showing = CreateCanvas("SampleAd", kFullScreenSortOrder).Add<FullScreenSample>(hasReward, events);
}

std::unique_ptr<InlineAd> SampleAds::CreateInlineAd(std::string_view network, InlineAdSize size, AdAnchor anchor) {
    return std::make_unique<SampleView>(network, size, anchor);
}
