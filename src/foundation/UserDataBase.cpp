/*
 * Stores the player's lasting data and mirrors changes to analytics as user properties. Most
 * setters go through Track, which drops unchanged values, so repeated calls cause no extra
 * reports. VIP, removed ads and the two currencies also raise events once the new value is stored.
 * Fields lists the same members for the save file, which bypasses the setters.
 */
#include "foundation/UserDataBase.h"

#include <limits>

#include "analytics/FirebaseManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace {

// Kept per run and not in the player object, so subscriptions do not depend on which object is
// loaded.
struct Listeners {
    Event<bool> vip, removedAds;
    Event<int, int> soft, hard;
};

/// Stores and reports a value, unless it is unchanged. Says whether it changed.
template <class T>
bool Track(T& field, const T& value, std::string_view title) {
    // The result lets callers raise their event only for a real change.
    if (field == value) return false;
    field = value;
    UserDataBase::SetUserProperty(title, value);
    return true;
}

template <class T>
void TrackCount(T& field, T value, std::string_view title) {
    // Counts below 1 are ignored without notice, so these setters cannot reset a counter to 0.
    // They take the new total, not an increment.
    if (value >= 1) Track(field, value, title);
}

int Saturated(std::int64_t value) {
    // Only the upper end needs a limit, as callers pass a positive difference or an int plus one.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

Event<bool>& UserDataBase::OnVIPChanged() {
    return PerRun<Listeners>().vip;
}

Event<bool>& UserDataBase::OnRemovedAdsChanged() {
    return PerRun<Listeners>().removedAds;
}

Event<int, int>& UserDataBase::OnSoftCurrencyChanged() {
    return PerRun<Listeners>().soft;
}

Event<int, int>& UserDataBase::OnHardCurrencyChanged() {
    return PerRun<Listeners>().hard;
}

void UserDataBase::SetUserProperty(std::string_view title, const Base::EventValue& value) {
    // Property names go out in lower case, so "is_VIP" is reported as is_vip and "total_timePlay"
    // as total_timeplay.
    Base::FirebaseManager::SetUser(ToLower(title), value);
}

void UserDataBase::SetIsNew(bool value) {
    Track(_isNew, value, "is_new");
}

void UserDataBase::SetIsRemovedAds(bool value) {
    // Setting the flag to its current value neither reports nor notifies.
    if (Track(_isRemovedAds, value, "is_removed_ads")) OnRemovedAdsChanged()(value);
}

void UserDataBase::SetIsVIP(bool value) {
    if (Track(_isVip, value, "is_VIP")) OnVIPChanged()(value);
}

void UserDataBase::SetTotalSoftCurrency(int value) {
    // The title is also the stem for two more properties, soft_currency_earn and
    // soft_currency_spend.
    _soft.Change(value, "soft_currency", OnSoftCurrencyChanged());
}

void UserDataBase::SetTotalHardCurrency(int value) {
    _hard.Change(value, "hard_currency", OnHardCurrencyChanged());
}

// Takes the new balance and works out the movement itself. Going from 100 to 70 adds 30 to spent,
// reports that sum and then the balance, and raises the event with 30 and 70.
void UserDataBase::Wallet::Change(int value, const std::string& title, const Event<int, int>& changed) {
    if (value == total) return;
    // Widened before subtracting, because a step from -2,000,000,000 to 2,000,000,000 does not fit
    // in an int.
    const std::int64_t difference = std::abs(std::int64_t{value} - total);
    const bool isSpending = value < total;
    int& sum = isSpending ? spent : earned;
    // The running sums stop at the largest int instead of wrapping round to negative.
    sum = Saturated(sum + difference);
    SetUserProperty(title + (isSpending ? "_spend" : "_earn"), sum);
    Track(total, value, title);
    // Comes last, so a handler that reads the wallet sees the new balance and sums. The difference
    // has no sign, so the arguments alone do not tell earning from spending.
    changed(Saturated(difference), value);
}

void UserDataBase::SetVersionInstall(int value) {
    // Version numbers use Track directly, so unlike the counts they may also be 0 or negative.
    Track(_versionInstall, value, "version_install");
}

void UserDataBase::SetVersionCurrent(int value) {
    Track(_versionCurrent, value, "version_current");
}

void UserDataBase::SetSession(int value) {
    TrackCount(_session, value, "session");
}

void UserDataBase::SetTotalPlay(std::int64_t value) {
    TrackCount(_totalPlay, value, "total_play");
}

void UserDataBase::SetTotalTimePlay(std::int64_t value) {
    TrackCount(_totalTimePlay, value, "total_timePlay");
}

void UserDataBase::SetAdInterstitial(std::int64_t value) {
    TrackCount(_adInterstitial, value, "ad_interstitial");
}

void UserDataBase::SetAdRewarded(std::int64_t value) {
    TrackCount(_adRewarded, value, "ad_rewarded");
}

void UserDataBase::SetAdBanner(std::int64_t value) {
    TrackCount(_adBanner, value, "ad_banner");
}

const std::string& UserDataBase::abTesting() {
    // The first read draws one of A, B and C, then stores and reports it. Later reads return the
    // same group, so a player stays in it as long as the save lasts.
    if (_abTesting.empty()) SetAbTesting(std::string(1, "ABC"[Random::Game().Index(3)]));
    return _abTesting;
}

void UserDataBase::SetAbTesting(const std::string& group) {
    // Once a group is set, later calls are ignored. An empty group on an empty field counts as
    // unchanged and is not reported.
    if (_abTesting.empty()) Track(_abTesting, group, "ab_testing");
}

std::vector<SavedField> UserDataBase::Fields() {
    using enum SavedField::Access;
    // The wallets are flattened here: _soft.total is saved as _totalSoftCurrency, so the names do
    // not follow the members' structure. Texts wrapped in UnsetWhenEmpty are marked so that an
    // empty one counts as unset. New saved members must be added to this list by hand.
    return {
        {"_isNew", &_isNew, Private},
        {"_isRemovedAds", &_isRemovedAds, Protected},
        {"_isVip", &_isVip, Protected},
        {"_totalSoftCurrency", &_soft.total, Protected},
        {"_totalSoftEarn", &_soft.earned, Private},
        {"_totalSoftSpend", &_soft.spent, Private},
        {"_totalHardCurrency", &_hard.total, Private},
        {"_totalHardEarn", &_hard.earned, Private},
        {"_totalHardSpend", &_hard.spent, Private},
        {"_versionInstall", &_versionInstall, Private},
        {"_versionCurrent", &_versionCurrent, Private},
        {"_session", &_session, Private},
        {"_totalPlay", &_totalPlay, Private},
        {"_totalTimePlay", &_totalTimePlay, Private},
        {"_adInterstitial", &_adInterstitial, Private},
        {"_adRewarded", &_adRewarded, Private},
        {"_adBanner", &_adBanner},
        {"_abTesting", UnsetWhenEmpty{&_abTesting}, Private},
        {"user_id", UnsetWhenEmpty{&user_id}, Private},
        {"advertising_id", UnsetWhenEmpty{&advertising_id}, Private},
        {"appsflyer_id", UnsetWhenEmpty{&appsflyer_id}, Private},
        {"ironSource_id", UnsetWhenEmpty{&ironSource_id}, Private},
    };
}
