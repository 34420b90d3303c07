/*
 * Provides the run's direct ad service, which by default serves sample ads. Each request looks up
 * a LocalAdPlan, which decides when the answer comes and whether it is an ad or a problem. A
 * loaded ad carries its plan along, and SampleAds uses it for the show.
 */
#include "platform/services/DirectAdService.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/services/SampleAds.h"

namespace {

constexpr std::string_view kNetwork = "direct";

std::string_view NameOf(FullScreenFormat format) {
    // In the order of FullScreenFormat, whose value is the index. The names are also keys in the
    // "ads" settings, so a renamed one no longer finds its section.
    constexpr std::string_view kNames[] = {"interstitial", "rewarded", "rewardedInterstitial", "appOpen"};
    return kNames[static_cast<int>(format)];
}

class LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(FullScreenFormat format, const LocalAdPlan& plan) : format_(format), plan_(plan) {}

    bool CanShow() const override { return !isUsed_; }
    std::string Description() const override { return "sample " + std::string(NameOf(format_)); }

    void Show(Events events) override {
        // The ad is used up before the show begins, so a second call raises only `failed`, even if
        // the first show failed.
        if (std::exchange(isUsed_, true)) return Raise(events.failed, {410, "The ad has been shown already"});
        const bool hasReward =
            format_ == FullScreenFormat::Rewarded || format_ == FullScreenFormat::RewardedInterstitial;
        SampleAds::ShowFullScreen(plan_, hasReward, events);
    }

private:
    FullScreenFormat format_;
    LocalAdPlan plan_;
    bool isUsed_ = false;
};

/// Serves sample ads, and reaches no network.
class LocalDirectAds final : public DirectAdService {
public:
    void SetPausesAppInBackground(bool) override {}
    void DisableMediation() override {}

    void Initialise(std::function<void(std::string)> done) override {
        LocalAdPlan::For(kNetwork, "start").Reply([done] { done("sample ads are ready"); });
    }

    void Load(FullScreenFormat format, const AdQuery& request, std::function<void(LoadResult)> done) override {
        const LocalAdPlan plan = LocalAdPlan::For(kNetwork, NameOf(format), request.unitId);
        // Captures copies, because the answer comes after Load has returned and `request` may be
        // gone by then.
        plan.Reply([=] {
            const std::optional<AdProblem> error = plan.LoadError();
            // Exactly one of the two is set: a null ad with an error, or an ad without one.
            done({error ? nullptr : std::make_shared<LocalFullScreenAd>(format, plan), error});
        });
    }

    std::unique_ptr<InlineAd> CreateInlineAd(InlineAdSize size, AdAnchor anchor) override {
        return SampleAds::CreateInlineAd(kNetwork, size, anchor);
    }

    std::string TestUnitId(std::string_view format) const override { return "test-" + std::string(format); }
    float DeviceScale() const override { return Screen::PixelsPerCanvasUnit() * SampleAds::kUnitsPerDp; }
    int DeviceSafeWidth() const override {
        // Pixels divided by pixels per dp: a safe area 1080 pixels wide at a scale of 3 gives 360
        // dp.
        return static_cast<int>(std::lround(Screen::SafeArea().width / DeviceScale()));
    }
};

struct Installed {
    std::unique_ptr<DirectAdService> service = std::make_unique<LocalDirectAds>();
};

}  // namespace

DirectAdService& DirectAdService::Get() {
    return *PerRun<Installed>().service;
}

void DirectAdService::Install(std::unique_ptr<DirectAdService> service) {
    // Destroys the service installed before, so a reference taken from Get must not be kept across
    // this call.
    PerRun<Installed>().service = std::move(service);
}
