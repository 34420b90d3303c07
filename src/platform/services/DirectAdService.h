#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/services/AdBasics.h"

/// What one impression has earned.
struct AdEarnings {
    std::int64_t micros = 0;  ///< millionths of the currency's unit
    std::string currency;
};

struct AdQuery {
    std::string unitId;
    std::map<std::string, std::string> extras;
};

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// A loaded ad that can cover the screen, once.
class FullScreenAd {
public:
    /// A show raises `failed` alone, or `opened`, `impression`, `paid`, perhaps `rewarded`, and `closed`.
    struct Events {
        Action opened, impression, rewarded, closed;
        std::function<void(AdEarnings)> paid;
        std::function<void(AdProblem)> failed;
    };

    virtual ~FullScreenAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(Events events) = 0;
    virtual std::string Description() const = 0;
};

/// A banner or rectangle above the game. Once loaded it is seen unless it has been hidden; it goes with this object.
class InlineAd {
public:
    struct Events {
        Action loaded, impression, clicked, opened;
        std::function<void(AdEarnings)> paid;
        std::function<void(AdProblem)> loadFailed;
    };

    virtual ~InlineAd() = default;
    virtual void Load(const AdQuery& request, Events events) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetAnchor(AdAnchor anchor) = 0;
    virtual void SetPosition(Vec2i topLeft) = 0;
    virtual Vec2 SizeInPixels() const = 0;
};

/// An ad network that hands out ads one by one, by unit id. Call it on the game thread; it answers later, on any
/// thread, or never.
class DirectAdService {
public:
    struct LoadResult {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdProblem> error;
    };

    /// The run's service: the local one, unless another has been installed.
    static DirectAdService& Get();
    static void Install(std::unique_ptr<DirectAdService> service);
    virtual ~DirectAdService() = default;

    virtual void SetPausesAppInBackground(bool pauses) = 0;
    virtual void DisableMediation() = 0;
    virtual void Initialise(std::function<void(std::string status)> done) = 0;

    virtual void Load(FullScreenFormat format, const AdQuery& request, std::function<void(LoadResult)> done) = 0;
    virtual std::unique_ptr<InlineAd> CreateInlineAd(InlineAdSize size, AdAnchor anchor) = 0;

    /// The network's own unit id for trying out a format ("interstitial", "banner", ...).
    virtual std::string TestUnitId(std::string_view format) const = 0;
    /// Pixels to one dp.
    virtual float DeviceScale() const = 0;
    /// In dp; 0 when it is not known.
    virtual int DeviceSafeWidth() const = 0;
};
