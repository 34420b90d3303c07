/*
 * Tracks wins, streaks and the level score derived from them, and describes these fields for
 * saving together with those of two base classes. The streak setters keep wins and losses
 * exclusive, so SetLevelPoint() normally adds only one kind of streak. Point values are corrected
 * when read.
 */
#include "foundation/UserData.h"

#include <algorithm>

#include "platform/core/Log.h"

SavedRecord UserData::Describe() {
    const std::vector<SavedField> own = {
        {"totalWin", &totalWin},
        {"totalComplete", &totalComplete},
        {"_isFirstTime", &_isFirstTime},
        {"_levelPoint", &_levelPoint},
        {"_winPoint", &_winPoint},
        {"_losePoint", &_losePoint},
        {"_winStreak", &_winStreak},
        {"_loseStreak", &_loseStreak},
        {"levelData", &levelData},
        {"shield", &shield},
        {"nitro", &nitro},
    };
    return SavedRecord::Of<UserData>(own)
        .Inheriting("UserDataBase", UserDataBase::Fields())
        .Inheriting("PlayerDataBase", PlayerDataBase::Fields());
}

void UserData::SetLevelPoint() {
    // With 1 point, a win streak of 3 at 0.1 gives 1.3. A lose streak of 2 at -1 gives -1, which
    // the other overload raises to 0.
    SetLevelPoint(_levelPoint + winPoint() * _winStreak + losePoint() * _loseStreak);
    Log::Info("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak, _loseStreak, _levelPoint);
}

float UserData::winPoint() {
    // The correction is written to the field, so it is also what gets saved next.
    if (_winPoint <= 0) _winPoint = 0.1f;
    return _winPoint;
}

float UserData::losePoint() {
    if (_losePoint >= 0) _losePoint = -1;
    return _losePoint;
}

void UserData::SetWinStreak(int value) {
    _winStreak = value;
    // Only a positive streak clears the other; resetting this one to 0 leaves it alone.
    if (value > 0) _loseStreak = 0;
}

void UserData::SetLoseStreak(int value) {
    _loseStreak = value;
    if (value > 0) _winStreak = 0;
}

float UserData::winRate() const {
    const std::uint64_t plays = std::max<std::int64_t>(totalPlay(), 0);  // a damaged file may hold anything
    // Adding 1 to plays rules out division by zero, and the unsigned 64-bit type keeps that sum
    // from overflowing. With 3 wins in 4 plays, 4 / 5 gives 0; with 5 in 5, 6 / 6 gives 1.
    return static_cast<float>((std::max(totalWin, 0) + std::uint64_t{1}) / (plays + 1));
}
