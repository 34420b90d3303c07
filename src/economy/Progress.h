#pragma once

#include <optional>
#include <string>

#include "framework/HubEnums.h"

/// What the player has achieved in the campaign, kept in the preferences.
/// A level's `number` counts from 1 within its theme, its `position` from 0.
namespace Progress {

using ZorvGame::Ultilities::LEVELTHEME;

inline constexpr int kMaxStars = 3;
inline constexpr int kRatedLevels = 5;  ///< of each theme, towards its star total

/// What a race time earns: three stars under 50 s, two under 70 s, else one.
int StarsFor(int milliseconds);
/// The seconds to beat for two or three stars.
int SecondsToBeat(int stars);
/// Minutes, seconds and hundredths: "01:05:42".
std::string RaceTimeText(int milliseconds);
/// The name that the player knows a theme by.
std::string DisplayName(LEVELTHEME theme);

/// The number of the highest unlocked level; 0 while the theme is locked.
int HighestLevel(LEVELTHEME theme);
void SetHighestLevel(LEVELTHEME theme, int number);

/// Whether a card is still to show its "new" badge: that of a level or, with no number, of the theme.
void SetNew(bool isNew, LEVELTHEME theme, std::optional<int> number = {});
/// True once for each badge.
bool TakeNew(LEVELTHEME theme, std::optional<int> number = {});

/// In milliseconds, kept to the hundredth. Nothing for a level that was never won, or whose time cannot be read.
std::optional<int> BestTime(LEVELTHEME theme, int position);
/// Keeps the time if it is the best so far.
void RecordTime(LEVELTHEME theme, int position, int milliseconds);

/// Of the level's last win; 0 without one.
int Stars(LEVELTHEME theme, int number);
void SetStars(LEVELTHEME theme, int number, int stars);
int StarTotal(LEVELTHEME theme);

}  // namespace Progress
