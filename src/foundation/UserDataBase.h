#pragma once

#include "Base/PlayerDataBase.h"
#include "platform/core/Event.h"

namespace Base {
class EventValue;
}

/// What analytics knows of the player: every setter reports a change as a user property.
class UserDataBase : public PlayerDataBase {
public:
    static Event<bool>& OnVIPChanged();
    static Event<bool>& OnRemovedAdsChanged();
    /// With the size of the change, always positive, and the new total.
    static Event<int, int>& OnSoftCurrencyChanged();
    static Event<int, int>& OnHardCurrencyChanged();

    /// Reports one user property, under its title in lower case.
    static void SetUserProperty(std::string_view title, const Base::EventValue& value);

    bool isNew() const { return _isNew; }
    void SetIsNew(bool value);
    bool isRemovedAds() const { return _isRemovedAds; }
    void SetIsRemovedAds(bool value);
    bool isVIP() const { return _isVip; }
    void SetIsVIP(bool value);
    int totalSoftCurrency() const { return _soft.total; }
    void SetTotalSoftCurrency(int value);
    int totalHardCurrency() const { return _hard.total; }
    void SetTotalHardCurrency(int value);
    int versionInstall() const { return _versionInstall; }
    void SetVersionInstall(int value);
    int versionCurrent() const { return _versionCurrent; }
    void SetVersionCurrent(int value);

    // Counters: their setters ignore values below 1.
    int session() const { return _session; }
    void SetSession(int value);
    std::int64_t totalPlay() const { return _totalPlay; }
    void SetTotalPlay(std::int64_t value);
    std::int64_t totalTimePlay() const { return _totalTimePlay; }
    void SetTotalTimePlay(std::int64_t value);
    std::int64_t adInterstitial() const { return _adInterstitial; }
    void SetAdInterstitial(std::int64_t value);
    std::int64_t adRewarded() const { return _adRewarded; }
    void SetAdRewarded(std::int64_t value);
    std::int64_t adBanner() const { return _adBanner; }
    void SetAdBanner(std::int64_t value);

    /// The test group: "A", "B" or "C", drawn at the first reading. Once there is one it never changes.
    const std::string& abTesting();
    void SetAbTesting(const std::string& group);

    std::string user_id, advertising_id, appsflyer_id, ironSource_id;

protected:
    std::vector<SavedField> Fields();

private:
    struct Wallet {
        int total = 0, earned = 0, spent = 0;
        void Change(int value, const std::string& title, const Event<int, int>& changed);
    };

    bool _isNew = false;
    bool _isRemovedAds = false;
    bool _isVip = false;
    Wallet _soft, _hard;
    int _versionInstall = 0;
    int _versionCurrent = 0;
    int _session = 0;
    std::int64_t _totalPlay = 0;
    std::int64_t _totalTimePlay = 0;
    std::int64_t _adInterstitial = 0;
    std::int64_t _adRewarded = 0;
    std::int64_t _adBanner = 0;
    std::string _abTesting;
};
