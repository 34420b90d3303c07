/*
 * Holds an upgrade's level and derives its price, value and reward from it; nothing here clamps
 * the level.
 */
#pragma once

#include <cmath>
#include <string>

#include "Base/CurrencyType.h"

/// What a save keeps of an upgrade.
class UpgradeItemSave {
public:
    std::string name, id;

    int currentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }

private:
    int _currentLevel = 0;
};

/// A value that rises in even steps, each dearer than the last.
class UpgradeItem : public UpgradeItemSave {
public:
    int maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    int priceBase = 1000;
    int priceStep = 100;
    float priceScale = 1;
    int pay = 1;
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250;
    float valueMax = 270;
    int rewardPointBase = 50;

    // At level 3 the defaults give floor(1 * 300) + 1000 = 1300. Only the rise is scaled and
    // rounded down, not priceBase.
    int price() { return _price = static_cast<int>(std::floor(priceScale * (currentLevel() * priceStep))) + priceBase; }
    // The defaults give (270 - 250) / 10 = 2 a level. maxLevel must not be 0.
    float valueStep() const { return (valueMax - valueBase) / maxLevel; }
    float currentValue() const { return ValueAt(currentLevel()); }
    // Not capped: with the defaults, level 10 of 10 gives 272, above valueMax, so isMax has to be
    // checked separately.
    float nextValue() const { return ValueAt(currentLevel() + 1); }
    float maxValue() const { return ValueAt(maxLevel); }
    float changedValue() const { return nextValue() - currentValue(); }
    bool isMax() const { return currentLevel() >= maxLevel; }
    /// For buying the next level.
    int rewardPoint() const { return rewardPointBase * (currentLevel() + 1); }

private:
    float ValueAt(int level) const { return valueBase + valueStep() * level; }

    int _price = 0;
};
