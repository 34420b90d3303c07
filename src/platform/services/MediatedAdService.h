#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/AdBasics.h"

enum class MediatedUnit { Rewarded, Interstitial, Banner };

struct AdSource {
    std::string network;  ///< the one that filled the request
};

/// What one impression was and has earned, in dollars.
struct ImpressionReport {
    std::string network, unit, instanceName, country;
    std::optional<double> revenue, lifetimeRevenue;
};

/// An ad network that keeps one ad of each unit, filled by whichever source pays best. Call it on the game thread;
/// it answers later, on any thread, or never. Each `Listen` replaces the listeners that it gave before.
class MediatedAdService {
public:
    struct Events {
        Action initialised;
        std::function<void(ImpressionReport)> impression;
    };
    struct FullScreenEvents {
        std::function<void(AdSource)> ready, opened, closed;
        /// An interstitial has been counted, or a video's reward earned.
        std::function<void(AdSource)> succeeded;
        std::function<void(AdProblem)> loadFailed, showFailed;
    };
    struct BannerEvents {
        Action loaded, opened;
        std::function<void(AdProblem)> loadFailed;
    };

    /// The run's service: the local one, unless another has been installed.
    static MediatedAdService& Get();
    static void Install(std::unique_ptr<MediatedAdService> service);
    virtual ~MediatedAdService() = default;

    /// Checks the set-up and makes the sources talkative.
    virtual void EnableDiagnostics() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void Listen(Events events) = 0;
    virtual void Initialise(const std::string& appKey, const std::vector<MediatedUnit>& units) = 0;

    // For the rewarded and interstitial units.

    virtual void Listen(MediatedUnit unit, FullScreenEvents events) = 0;
    virtual void Load(MediatedUnit unit) = 0;
    virtual bool IsReady(MediatedUnit unit) const = 0;
    virtual void Show(MediatedUnit unit, const std::string& placement) = 0;

    // The banner is seen as soon as it has loaded, unless it has been hidden.

    virtual void Listen(BannerEvents events) = 0;
    virtual void LoadBanner(InlineAdSize size, AdAnchor anchor) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DestroyBanner() = 0;
};
