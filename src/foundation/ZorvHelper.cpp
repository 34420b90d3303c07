/*
 * Gathers stateless helpers for logging, events and scene lookups. The LogGame overloads turn
 * their argument into text and end in the string_view one, which picks the level. LogFB, LogFB2
 * and LogFB4 share SendUnchanged and its readiness check, while the other event calls go straight
 * to FirebaseManager. GetAllChilds flattens a hierarchy into a list that SearchTranformsByname can
 * scan, so one list can serve many lookups.
 */
#include "foundation/ZorvHelper.h"

#include "analytics/FirebaseManager.h"
#include "framework/GUIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

using Base::FirebaseManager;

namespace ZorvGame::Ultilities {
namespace {

/// False when analytics is not ready.
bool SendUnchanged(const std::string& title, const AnalyticsParameters& parameters) {
    // An event that comes too early is dropped, not queued, so the caller has to send it again if
    // it matters.
    if (FirebaseManager::AnalyticStatus() != Base::FirebaseStatus::Initialized) {
        Log::Warning("[Firebase] AnalyticStatus: {}", ToString(FirebaseManager::AnalyticStatus()));
        return false;
    }
    Analytics::LogEvent(title, parameters);
    std::string line = title;
    for (const AnalyticsParameter& parameter : parameters) {
        // The value is a variant, so one generic visitor formats text and numbers alike: title
        // "win" with a parameter "level" of 3 gives "win, level : 3".
        std::visit([&](const auto& value) { line += fmt::format(", {} : {}", parameter.name, value); },
                   parameter.value);
    }
    Log::Write(Log::Level::Info, line);
    return true;
}

}  // namespace

void ZorvHelper::LogGame(std::string_view log, LOGTYPE logType) {
    switch (logType) {
        case LOGTYPE::Normal: return Log::Info("LogGame => {}", log);
        case LOGTYPE::Warning: return Log::Warning("LogGame => {}", log);
        case LOGTYPE::Error: return Log::Error("LogGame => {}", log);
    }
}

// Without this overload a string literal would pick the bool one, because a pointer converts to
// bool more readily than to string_view. The bool overload relies on it too: its own literals
// would otherwise lead back to itself without end.
void ZorvHelper::LogGame(const char* log, LOGTYPE logType) {
    LogGame(std::string_view(log), logType);
}

void ZorvHelper::LogGame(int log, LOGTYPE logType) {
    LogGame(std::to_string(log), logType);
}

void ZorvHelper::LogGame(float log, LOGTYPE logType) {
    LogGame(fmt::format("{}", log), logType);
}

void ZorvHelper::LogGame(double log, LOGTYPE logType) {
    LogGame(fmt::format("{}", log), logType);
}

void ZorvHelper::LogGame(bool log, LOGTYPE logType) {
    LogGame(log ? "True" : "False", logType);
}

void ZorvHelper::LogEvent(const std::string& name) {
    FirebaseManager::LogEvent(name);
}

void ZorvHelper::LogFB(const std::string& titleName, const std::string& paraName, const std::string& paraValue) {
    // The attribution service gets the event only when SendUnchanged got past the readiness check,
    // so before that neither service hears of it.
    if (SendUnchanged(titleName, {{paraName, paraValue}})) Attribution::SendEvent(titleName, {{paraName, paraValue}});
}

void ZorvHelper::LogFB2(const std::string& titleName, const std::string& para1Name, const std::string& para1Value,
                        const std::string& para2Name, const std::string& para2Value) {
    SendUnchanged(titleName, {{para1Name, para1Value}, {para2Name, para2Value}});
}

void ZorvHelper::LogFB4(const std::string& titleName, const std::string& para1Name, const std::string& para1Value,
                        const std::string& para2Name, int para2Value, const std::string& para3Name,
                        const std::string& para3Value, const std::string& para4Name, int para4Value) {
    SendUnchanged(titleName,
                  {{para1Name, para1Value}, {para2Name, para2Value}, {para3Name, para3Value}, {para4Name, para4Value}});
}

void ZorvHelper::LogLevelUpFBDefault(int level) {
    // The level is reported with the name of the theme that is current at the time of the call.
    FirebaseManager::LogLevelUp(level, std::string(ToString(GUIManager::Instance().currentTheme)));
}

void ZorvHelper::LogEarnVitualCurrencyFBDefault(int value, const std::string& name) {
    FirebaseManager::LogEarnVirtualCurrency(value, name);
}

void ZorvHelper::LogSpentVitualCurrencyFBDefault(int value, const std::string& name) {
    FirebaseManager::LogSpendVirtualCurrency(value, name);
}

std::vector<Ref<SceneObject>> ZorvHelper::GetAllChilds(SceneObject& root) {
    std::vector<Ref<SceneObject>> all;
    // If root holds A and B, and A holds C, the list is A, C, B.
    for (SceneObject* child : root.Children()) Searcher(all, *child);
    return all;
}

void ZorvHelper::Searcher(std::vector<Ref<SceneObject>>& list, SceneObject& root) {
    list.push_back(root);
    for (SceneObject* child : root.Children()) Searcher(list, *child);
}

Ref<SceneObject> ZorvHelper::SearchTranformsByname(std::string_view name, const std::vector<Ref<SceneObject>>& all) {
    for (const Ref<SceneObject>& object : all) {
        // Empty references are skipped. The match is exact, and among equal names the first in the
        // list wins.
        if (object && object->name == name) return object;
    }
    throw std::out_of_range(fmt::format("no object is named \"{}\"", name));
}

float ZorvHelper::Clamp0360(float eulerAngles) {
    // The floor counts whole turns, below zero too: -90 / 360 floors to -1 and gives 270, while
    // 725 / 360 floors to 2 and gives 5.
    const float wrapped = eulerAngles - 360 * std::floor(eulerAngles / 360);
    return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

}  // namespace ZorvGame::Ultilities
