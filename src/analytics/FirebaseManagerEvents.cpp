/*
 * Sends events and user properties to analytics by two routes. LogEvent tidies names and texts and
 * respects debug mode; purchases, items and user ids go through it. The currency and level events
 * have fixed names and go through SendUnchanged, which alters nothing. Both routes pass IsReady
 * first, which drops the call with a warning until analytics is Initialized.
 */
#include "Base/ItemData.h"
#include "analytics/FirebaseManager.h"
#include "foundation/DataManager.h"
#include "foundation/DebugMode.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace Base {
namespace {

constexpr std::size_t kLongestName = 32;

void WarnOfDrop(const std::string& detail = "") {
    // The instance is tested first because AnalyticStatus reads FirebaseState and would not show
    // that the component is absent.
    if (!FirebaseManager::instance()) return Log::Warning("[Firebase] NULL");
    Log::Warning("[Firebase] AnalyticStatus: {}{}", ToString(FirebaseManager::AnalyticStatus()), detail);
}

/// Warns when analytics cannot be used yet, with `detail` after the status.
bool IsReady(const std::string& detail = "") {
    const bool isReady =
        FirebaseManager::instance() && FirebaseManager::AnalyticStatus() == FirebaseStatus::Initialized;
    if (!isReady) WarnOfDrop(detail);
    return isReady;
}

void SendUnchanged(const std::string& name, const AnalyticsParameters& parameters) {
    // Debug mode is not consulted here, so these events go out even when LogEvent is silent.
    if (IsReady()) Analytics::LogEvent(name, parameters);
}

std::string WithDots(std::string text) {
    return ReplaceAll(std::move(text), "ı", "i");
}

bool IsWordCharacter(unsigned char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters. The parameter
    // is unsigned because std::isalnum is undefined for negative values other than EOF.
    return std::isalnum(c) || c == '_' || c >= 0x80;
}

/// "ShowSuccess" becomes "show_success", and "Google_AdMob" "google__ad_mob".
std::string SnakeCase(const std::string& text) {
    std::string snake;
    for (const char c : text) {
        // An underscore goes before each ASCII capital that follows a word character, and "_" is
        // one, hence the double underscore in "google__ad_mob". A run of capitals is split as
        // well: "HP" gives "h_p". After a space none is added: "Show Ad" gives "show ad".
        if (c >= 'A' && c <= 'Z' && !snake.empty() && IsWordCharacter(snake.back())) snake += '_';
        snake += c;
    }
    return ToLower(snake);
}

AnalyticsParameter ToParameter(const std::string& key, const EventValue& value) {
    // Keys are lower-cased without added underscores: "totalPlay" is sent as "totalplay".
    const std::string name = WithDots(ToLower(key));
    // Numbers stay numbers, so analytics can do sums with them; the other kinds are sent as text.
    if (const auto* whole = std::get_if<std::int64_t>(&value.held)) return {name, *whole};
    if (const auto* number = std::get_if<double>(&value.held)) return {name, *number};
    const auto* text = std::get_if<std::string>(&value.held);
    // Booleans and enums leave here with their capitals, such as "True".
    if (!text) return {name, value.Text()};
    // A text that already has an underscore is taken as formatted and keeps its case:
    // "ShowSuccess" becomes "show_success", but "Google_AdMob" stays as it is.
    return {name, WithDots(text->find('_') == std::string::npos ? SnakeCase(*text) : *text)};
}

}  // namespace

std::string FirebaseManager::InSnakeCase(const std::string& text) {
    return WithDots(SnakeCase(text));
}

void FirebaseManager::LogEvent(const std::string& eventName, const EventParameters& dictionary) {
    if (!IsReady(" " + eventName)) return;
    if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
    // Debug mode is tested last, so the warnings about readiness and empty names still appear in
    // it.
    if (DebugMode::IsOn()) return;

    // The name is lower-cased and dots become underscores, but no word breaks are added:
    // "ShowInter.Lose" gives "showinter_lose". Names that share their first 32 characters end up
    // as one event.
    const std::string name = ReplaceAll(WithDots(ToLower(FirstCharacters(eventName, kLongestName))), ".", "_");
    AnalyticsParameters parameters;
    for (const auto& [key, value] : dictionary) {
        // Entries without a key or value are left out one by one, and the event still goes out. An
        // empty text is not missing and is sent.
        if (!key.empty() && !value.IsMissing()) parameters.push_back(ToParameter(key, value));
    }
    Analytics::LogEvent(name, parameters);
    Log::Info("[Firebase] LogEvent: {}", name);
}

void FirebaseManager::SetUser(const std::string& title, const EventValue& property) {
    // A property made from a null C string is missing and stops here; an empty text goes on and is
    // set.
    if (property.IsMissing()) return WarnOfDrop();
    if (!IsReady()) return;
    Analytics::SetUserProperty(title, property.Text());
    Log::Info("[Firebase] SetUser: {} property: {}", title, property.Text());
}

void FirebaseManager::LogEarnVirtualCurrency(std::int64_t value, const std::string& name) {
    SendUnchanged("earn_virtual_currency", {{"value", value}, {"virtual_currency_name", name}});
}

void FirebaseManager::LogSpendVirtualCurrency(std::int64_t value, const std::string& name) {
    SendUnchanged("spend_virtual_currency", {{"value", value}, {"virtual_currency_name", name}});
}

void FirebaseManager::LogLevelUp(int level, const std::string& characterId) {
    SendUnchanged("level_up", {{"character", characterId}, {"level", level}});
}

void FirebaseManager::LogLevelStart(int index, const std::string& name) {
    SendUnchanged("level_start", {{"level", index}, {"level_name", name}});
}

void FirebaseManager::LogLevelEnd(int index, const std::string& name) {
    SendUnchanged("level_end", {{"level", index}, {"level_name", name}});
}

void FirebaseManager::LogLevelComplete(const std::string& levelName, const std::string& characterId) {
    SendUnchanged("level_up", {{"character", characterId}, {"level", levelName}});
}

void FirebaseManager::LogTutorial(int step, bool complete, int totalStep) {
    if (!IsReady()) return;
    // Step 0 of 5 sends "tutorial_begin" and then the step event; step 3 sends just the step
    // event. With `complete` set, "tutorial_complete" goes first, even at step 0.
    if (complete || step == 0) Analytics::LogEvent(complete ? "tutorial_complete" : "tutorial_begin");
    Analytics::LogEvent(fmt::format("tutotial_{}_{}", step, totalStep));
}

void FirebaseManager::LogIAP(const std::string& productId, IAPStatus status) {
    const UserData* user = DataManager::UserData();
    if (!user) return;
    // The 32-character cut applies to the joined name, so a long product id can push the status
    // out of it. Dots in the id become underscores.
    LogEvent(fmt::format("{}_{}", productId, ToString(status)), {{"totalPlay", user->totalPlay()},
                                                                 {"totalComplete", user->totalComplete},
                                                                 {"totalSoftCurrency", user->totalSoftCurrency()},
                                                                 {"totalHardCurrency", user->totalHardCurrency()}});
}

void FirebaseManager::LogItem(const std::string& eventName, const ItemData& itemData) {
    LogEvent(eventName, {{"itemDd", itemData.id}, {"isOwner", itemData.isOwner}, {"isUnlocked", itemData.isUnlocked}});
}

void FirebaseManager::SetUserId() {
    if (!DataManager::UserData() || !IsReady()) return;
    const EventParameters ids = {{"user_id", Device::UniqueIdentifier()},
                                 {"appsflyer_id", Attribution::Id()},
                                 {"advertising_id", ""},  // it arrives later
                                 {"ironSource_id", Attribution::AdvertiserId()}};
    std::string line = "SetUserId:";
    for (const auto& [name, id] : ids) {
        // A blank id is not set as a user property, though the event and the log line below still
        // list it.
        if (!id.Text().empty()) Analytics::SetUserProperty(name, id.Text());
        line += fmt::format(" {}: {}", name, id.Text());
    }
    // This id is set as a property when the answer comes; the event below uses the list built
    // above and does not wait for it.
    Attribution::RequestAdvertisingId([](const std::string& id) { Analytics::SetUserProperty("advertising_id", id); });
    LogEvent("set_user_property", ids);
    // The line is finished text, so it goes to Write instead of Info, which would take it as a
    // format string.
    Log::Write(Log::Level::Info, line);
}

void FirebaseManager::LogATTrackingStatus() {
    IsReady();
}

}  // namespace Base
