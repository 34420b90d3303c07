#pragma once

#include "Base/SavedRecord.h"

/// The player's experience level, and the progress towards the next.
class LevelData {
public:
    static constexpr std::string_view kClassName = "LevelData";
    static constexpr SavedLibrary kLibrary = SavedLibrary::Base;
    SavedRecord Describe();

    explicit LevelData(float scale = 1) : processScale(scale) {}

    int levelMax = 10;
    int processBase = 1000;
    int processStep = 0;
    float processScale;

    float process() const { return _process; }
    void SetProcess(float value) { _process = value; }
    int level() const { return _level < levelMax ? _level : levelMax; }
    void SetLevel(int value) { _level = value; }

    /// The progress that this level takes.
    int processComplete() const;
    float currentProcessPercent() const { return _process / processComplete(); }
    bool isLevelUp() const { return currentProcessPercent() >= 1; }
    bool isLevelMax() const { return false; }
    /// Spends one level's progress, if there is that much.
    void LevelUp();

private:
    float _process = 0;
    int _level = 1;
};
