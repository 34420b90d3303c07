/*
 * Provides the run's mediated ad service, which by default serves sample ads. It keeps a stock
 * entry for each full-screen unit: Load fills it after the planned delay, Show empties it, and the
 * unit's listeners hear of both. The banner is kept apart, with a visibility choice that outlives
 * it. Paid impressions of all units feed one running revenue total.
 */
#include "platform/services/MediatedAdService.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/services/SampleAds.h"

namespace {

constexpr std::string_view kNetwork = "mediated";
constexpr double kMicrosPerDollar = 1e6;

const AdSource kSource{"SampleAds"};
const AdProblem kNothingLoaded{404, "No ad has been loaded"};

std::string NameOf(MediatedUnit unit) {
    // In the order of MediatedUnit, whose value is the index.
    constexpr const char* kNames[] = {"rewarded", "interstitial", "banner"};
    return kNames[static_cast<int>(unit)];
}

/// Serves sample ads, and reaches no network. With no source to pass them to, it has no use for the privacy choices.
class LocalMediatedAds final : public MediatedAdService {
public:
    void EnableDiagnostics() override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetConsent(bool) override {}
    void TrackNetworkState(bool) override {}

    void Listen(Events events) override { events_ = std::move(events); }
    // Replaces only the listeners; an ad already loaded or on its way stays in the entry.
    void Listen(MediatedUnit unit, FullScreenEvents events) override { stock_[unit].events = std::move(events); }
    void Listen(BannerEvents events) override { bannerEvents_ = std::move(events); }

    void Initialise(const std::string&, const std::vector<MediatedUnit>&) override {
        LocalAdPlan::For(kNetwork, "start").Reply([this] { Raise(events_.initialised); });
    }

    void Load(MediatedUnit unit) override {
        Stock& stock = stock_[unit];
        // Does nothing while an ad is in stock or on its way, so repeated calls lead to one
        // answer. An ad in stock returns before `isLoading` is touched.
        if (stock.isReady || std::exchange(stock.isLoading, true)) return;
        stock.plan = LocalAdPlan::For(kNetwork, NameOf(unit));
        // The reference outlives this call: a std::map does not move its entries when others are
        // added, and none is erased here.
        stock.plan.Reply([&stock] {
            const std::optional<AdProblem> error = stock.plan.LoadError();
            // The state is settled before any listener runs, so a `loadFailed` listener can call
            // Load again at once.
            stock.isLoading = false;
            stock.isReady = !error;
            error ? Raise(stock.events.loadFailed, *error) : Raise(stock.events.ready, kSource);
        });
    }

    // Tests for the entry first, because `at` throws for a unit that has had no call yet.
    bool IsReady(MediatedUnit unit) const override { return stock_.contains(unit) && stock_.at(unit).isReady; }

    void Show(MediatedUnit unit, const std::string& /*placement*/) override {
        Stock& stock = stock_[unit];
        // Takes the ad out of stock before showing it, so one load allows one show, and the next
        // needs a new Load.
        if (!std::exchange(stock.isReady, false)) return Raise(stock.events.showFailed, kNothingLoaded);
        FullScreenAd::Events events{
            .opened = [&stock] { Raise(stock.events.opened, kSource); },
            .closed = [&stock] { Raise(stock.events.closed, kSource); },
            .paid = RevenueListener(unit),
            .failed = [&stock](const AdProblem& error) { Raise(stock.events.showFailed, error); },
        };
        // Decides what counts as `succeeded`: for the rewarded unit the reward being earned, for
        // an interstitial the impression.
        const bool hasReward = unit == MediatedUnit::Rewarded;
        (hasReward ? events.rewarded : events.impression) = [&stock] { Raise(stock.events.succeeded, kSource); };
        SampleAds::ShowFullScreen(stock.plan, hasReward, events);
    }

    void LoadBanner(InlineAdSize size, AdAnchor anchor) override {
        // Replaces any earlier banner, which is destroyed and goes from the screen.
        banner_ = SampleAds::CreateInlineAd(kNetwork, size, anchor);
        // Passes the last visibility choice to the new banner before it loads, so one hidden
        // earlier does not appear on loading.
        SetBannerVisible(isBannerVisible_);
        banner_->Load({}, {.loaded = [this] { Raise(bannerEvents_.loaded); },
                           .opened = [this] { Raise(bannerEvents_.opened); },
                           .paid = RevenueListener(MediatedUnit::Banner),
                           .loadFailed = [this](const AdProblem& error) { Raise(bannerEvents_.loadFailed, error); }});
    }

    void SetBannerVisible(bool visible) override {
        // Remembered even without a banner, for LoadBanner to apply later.
        isBannerVisible_ = visible;
        if (banner_) visible ? banner_->Show() : banner_->Hide();
    }

    void DestroyBanner() override { banner_.reset(); }

private:
    struct Stock {
        FullScreenEvents events;
        LocalAdPlan plan;
        bool isLoading = false;
        bool isReady = false;
    };

    std::function<void(AdEarnings)> RevenueListener(MediatedUnit unit) {
        return [this, unit](const AdEarnings& value) {
            // For example, 2500 micros are 0.0025 dollars. The total is raised before the report,
            // so it includes this impression.
            const double revenue = static_cast<double>(value.micros) / kMicrosPerDollar;
            lifetimeRevenue_ += revenue;
            Raise(events_.impression, {kSource.network, NameOf(unit), "Sample", "ZZ", revenue, lifetimeRevenue_});
        };
    }

    Events events_;
    std::map<MediatedUnit, Stock> stock_;
    BannerEvents bannerEvents_;
    std::unique_ptr<InlineAd> banner_;
    bool isBannerVisible_ = true;
    double lifetimeRevenue_ = 0;
};

struct Installed {
    std::unique_ptr<MediatedAdService> service = std::make_unique<LocalMediatedAds>();
};

}  // namespace

MediatedAdService& MediatedAdService::Get() {
    return *PerRun<Installed>().service;
}

void MediatedAdService::Install(std::unique_ptr<MediatedAdService> service) {
    PerRun<Installed>().service = std::move(service);
}
