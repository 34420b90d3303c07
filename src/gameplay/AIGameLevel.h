#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

enum class AILevelType { LOW, MEDIUM, HIGH };

struct AILevelData {
    float boosterRate = 0;
    float scaleValue = 1;
    float pointRate = 0;   ///< the player's level points from which the row applies
    float pointExtra = 0;  ///< added to those points before the row's values are worked out
    AILevelType type = AILevelType::LOW;
};

/// How hard computer riders are, by the player's level points. The table that was created last is the living one;
/// what does not say otherwise needs one.
class AIGameLevel : public Component {
public:
    Curve realTimeCurve;
    AILevelData levelHigh{.pointRate = 0.8f, .type = AILevelType::HIGH};
    AILevelData levelMedium{.pointRate = 0.5f, .type = AILevelType::MEDIUM};
    AILevelData levelLow{.pointRate = 0.2f, .type = AILevelType::LOW};

    static Ref<AIGameLevel> instance();
    static float scaleUp() { return instance()->_scaleUp; }
    static void SetScaleUp(float value) { instance()->_scaleUp = value; }
    static float scaleDown() { return instance()->_scaleDown; }
    static void SetScaleDown(float value) { instance()->_scaleDown = value; }
    static float levelPointMin() { return instance()->_levelPointMin; }
    static void SetLevelPointMin(float value) { instance()->_levelPointMin = value; }
    static float levelPointMax() { return instance()->_levelPointMax; }
    static void SetLevelPointMax(float value) { instance()->_levelPointMax = value; }

    /// The thresholds of high, medium and low. Does nothing with fewer, or without a table.
    static void SetAILevel(const std::vector<float>& pointRates);
    /// A field of `take` riders, the hardest first; empty without a table.
    static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);
    static float GetBosterRate(float playerLevelPoint);
    static float GetScaleValue(float playerLevelPoint);
    /// 1 without a table.
    static float GetScaleValueRealTime(float process, float minValue, float maxValue);

private:
    void OnCreate() override;
    const AILevelData& NextRow(const std::vector<AILevelData>& field, float points, int take) const;

    float _scaleUp = 0.15f;
    float _scaleDown = 1;
    float _levelPointMin = 0;
    float _levelPointMax = 1.5f;
};
