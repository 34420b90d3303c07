#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace ZorvGame::Ultilities {

enum class LOGTYPE { Normal, Warning, Error };

/// Console logging, the game's analytics calls, and searches of the hierarchy.
class ZorvHelper {
public:
    ZorvHelper() = delete;

    static void LogGame(std::string_view log, LOGTYPE logType = LOGTYPE::Normal);
    static void LogGame(const char* log, LOGTYPE logType = LOGTYPE::Normal);
    static void LogGame(int log, LOGTYPE logType = LOGTYPE::Normal);
    static void LogGame(float log, LOGTYPE logType = LOGTYPE::Normal);
    static void LogGame(double log, LOGTYPE logType = LOGTYPE::Normal);
    static void LogGame(bool log, LOGTYPE logType = LOGTYPE::Normal);
    /// A trace for editing tools: the game itself prints nothing.
    template <class T>
    static void LogEditor(const T& /*log*/, LOGTYPE = LOGTYPE::Normal) {}

    /// Through the analytics sink, which tidies the name and is silent in debug mode.
    static void LogEvent(const std::string& name);

    // These three send their names as they stand, also in debug mode. Before analytics is ready they only warn.

    /// Goes to the attribution service too.
    static void LogFB(const std::string& titleName, const std::string& paraName, const std::string& paraValue);
    static void LogFB2(const std::string& titleName, const std::string& para1Name, const std::string& para1Value,
                       const std::string& para2Name, const std::string& para2Value);
    static void LogFB4(const std::string& titleName, const std::string& para1Name, const std::string& para1Value,
                       const std::string& para2Name, int para2Value, const std::string& para3Name,
                       const std::string& para3Value, const std::string& para4Name, int para4Value);

    static void LogLevelUpFBDefault(int level);
    static void LogEarnVitualCurrencyFBDefault(int value, const std::string& name);
    static void LogSpentVitualCurrencyFBDefault(int value, const std::string& name);

    /// Everything below `root`: each child, followed at once by its own descendants.
    static std::vector<Ref<SceneObject>> GetAllChilds(SceneObject& root);
    /// Appends `root` and everything below it.
    static void Searcher(std::vector<Ref<SceneObject>>& list, SceneObject& root);
    /// Throws when none has that name.
    static Ref<SceneObject> SearchTranformsByname(std::string_view name, const std::vector<Ref<SceneObject>>& all);
    /// Into 0 ≤ angle < 360.
    static float Clamp0360(float eulerAngles);
};

}  // namespace ZorvGame::Ultilities
