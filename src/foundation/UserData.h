#pragma once

#include "Base/LevelData.h"
#include "foundation/UserDataBase.h"

/// The player's half of the save file.
class UserData : public UserDataBase {
public:
    static constexpr std::string_view kClassName = "UserData";
    static constexpr SavedLibrary kLibrary = SavedLibrary::Game;
    SavedRecord Describe();

    int totalWin = 0;
    int totalComplete = 0;  ///< the ads layer holds interstitials back until this is high enough
    std::optional<LevelData> levelData = LevelData(2);
    float shield = 0;
    int nitro = 0;

    bool isFirstTime() const { return _isFirstTime; }
    void SetIsFirstTime(bool value) { _isFirstTime = value; }
    float levelPoint() const { return _levelPoint; }
    /// Never below 0.
    void SetLevelPoint(float value) { _levelPoint = value > 0 ? value : 0; }
    /// Adds what the current streak is worth.
    void SetLevelPoint();
    /// Heals to 0.1 unless it is positive.
    float winPoint();
    void SetWinPoint(float value) { _winPoint = value; }
    /// Heals to −1 unless it is negative.
    float losePoint();
    void SetLosePoint(float value) { _losePoint = value; }
    // A streak of one kind ends the other.
    int winStreak() const { return _winStreak; }
    void SetWinStreak(int value);
    int loseStreak() const { return _loseStreak; }
    void SetLoseStreak(int value);
    /// Divides in whole numbers.
    float winRate() const;

private:
    bool _isFirstTime = true;
    float _levelPoint = 0;
    float _winPoint = 0.1f;
    float _losePoint = -1;
    int _winStreak = 0;
    int _loseStreak = 0;
};
