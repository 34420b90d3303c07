/*
 * Turns the player's level points into a field of computer riders. `SetAILevel` sets the
 * thresholds, `GetAIList` picks a row for each rider through `NextRow`, and the rate and scale
 * formulas work on points held within the level limits. The static calls go through the table kept
 * in `Living`, which `OnCreate` fills.
 */
#include "gameplay/AIGameLevel.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

struct Living {
    Ref<AIGameLevel> table;
};

/// Unlike `std::clamp`, it is safe with limits that a scene has set the wrong way round.
float Within(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

float Counted(float points) {
    return Within(points, AIGameLevel::levelPointMin(), AIGameLevel::levelPointMax());
}

}  // namespace

Ref<AIGameLevel> AIGameLevel::instance() {
    return PerRun<Living>().table;
}

void AIGameLevel::SetAILevel(const std::vector<float>& pointRates) {
    if (!instance() || pointRates.size() < 3) return;
    instance()->levelHigh.pointRate = pointRates[0];
    instance()->levelMedium.pointRate = pointRates[1];
    instance()->levelLow.pointRate = pointRates[2];
}

std::vector<AILevelData> AIGameLevel::GetAIList(float playerLevelPoint, int take) {
    std::vector<AILevelData> field;
    while (instance() && std::ssize(field) < take) {
        const AILevelData& row = instance()->NextRow(field, playerLevelPoint, take);
        const float points = row.pointExtra + playerLevelPoint;
        field.push_back({.boosterRate = GetBosterRate(points), .scaleValue = GetScaleValue(points), .type = row.type});
    }
    return field;
}

// Tries high, then medium, then low, which has no limit and so ends the search. With the default
// thresholds, `take` 5 and 1.0 points give one high (1.0 / 0.8 = 1.25, below 1.5), three medium
// (counts 0 to 2 are below 2.5) and one low; 1.3 points give two high and three medium.
const AILevelData& AIGameLevel::NextRow(const std::vector<AILevelData>& field, float points, int take) const {
    const auto hasRoom = [&](const AILevelData& row, float most) {
        return points >= row.pointRate && std::ranges::count(field, row.type, &AILevelData::type) < most;
    };
    if (hasRoom(levelHigh, points / levelHigh.pointRate >= 1.5f ? 2 : 1)) return levelHigh;
    return hasRoom(levelMedium, take * 0.5f) ? levelMedium : levelLow;
}

float AIGameLevel::GetBosterRate(float playerLevelPoint) {
    return (scaleUp() + scaleDown()) * Counted(playerLevelPoint);
}

// With the default settings, 1 point gives 0.1 + 1 = 1.1 and 0 points give 0.1 + 0.85 = 0.95.
float AIGameLevel::GetScaleValue(float playerLevelPoint) {
    return scaleDown() * 0.1f + (1 - scaleUp() * (scaleDown() - Counted(playerLevelPoint)));
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
    return instance() ? Within(instance()->realTimeCurve.Evaluate(process), minValue, maxValue) : 1;
}

void AIGameLevel::OnCreate() {
    PerRun<Living>().table = this;
    Object().KeepAcrossScenes();
}
